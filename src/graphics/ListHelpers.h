#pragma once
// Joining the program's object lists.

// Appends every member of src to the end of dest, in src's order, through
// dest's own AddLast (a list whose members belong to one list at a time
// moves them). 0 when either list is missing or src is empty, else 1.
template <class List>
int ccAddLists(List* dest, const List* src) {
    if (!dest || !src || src->Count() == 0) return 0;
    for (const auto& member : src->Items())
        if (member) dest->AddLast(member);
    return 1;
}
