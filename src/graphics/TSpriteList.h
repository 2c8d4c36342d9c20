#pragma once
// A list of sprites that each point back at the list holding them, so that
// a member can take itself out (killed, off screen, its life over) even in
// the middle of a pass: it leaves the list at once and stays alive until
// the pass is over. Derived names the member's back-pointer through its
// static ListOf(member).
#include <memory>

#include "graphics/TObjectList.h"

template <class T, class Derived>
class TSpriteList : public TObjectList<T> {
public:
    using Item = typename TObjectList<T>::Item;

    ~TSpriteList() override { Forget(); }
    // Empties the list; the members no longer point back at it.
    int Clear() override {
        Forget();
        return TObjectList<T>::Clear();
    }
    int Draw() {
        this->ForEach([](const Item& member) { member->Draw(); });
        return 0;
    }

protected:
    // Appends a member, pointing it back at this list.
    Item Adopt(Item member) {
        Derived::ListOf(*member) = static_cast<Derived*>(this);
        this->AddLast(member);
        return member;
    }

private:
    void Forget() {
        for (const auto& member : this->Items()) Derived::ListOf(*member) = nullptr;
    }
};

// Takes an object out of the list its back-pointer names and clears the
// pointer. The list's reference is handed back, so that an object leaving
// on its own keeps itself alive to the end of its call.
template <class List, class T>
std::shared_ptr<T> ccLeaveList(List*& owner, const T* member) {
    if (!owner) return nullptr;
    List* list = owner;
    owner = nullptr;
    return list->Remove(member);
}
