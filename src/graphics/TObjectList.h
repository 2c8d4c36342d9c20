#pragma once
// An ordered list of shared objects that may be changed while it is being
// walked. Objects taken out during a walk leave the list at once (Count and
// Items no longer see them) but their slot stays until the outermost walk
// ends, so the walk neither skips nor revisits anything and the object
// itself stays alive while its turn runs. Objects added at the back during
// a walk are reached by that walk; objects added at the front are not.
#include <list>
#include <memory>
#include <vector>

template <class T>
class TObjectList {
public:
    using Item = std::shared_ptr<T>;

    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    virtual ~TObjectList() = default;

    int AddFirst(Item item) {
        if (!item) return 0;
        slots_.push_front(std::move(item));
        ++count_;
        return 0;
    }
    int AddLast(Item item) {
        if (!item) return 0;
        slots_.push_back(std::move(item));
        ++count_;
        return 0;
    }
    // Takes the object out and hands back the list's reference to it, so a
    // caller that is the object itself can keep itself alive to the end of
    // its own call; null when it was not in the list.
    Item Remove(const T* item) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (it->get() != item || !*it) continue;
            Item taken = std::move(*it);
            *it = nullptr;
            if (passes_ == 0) slots_.erase(it);
            --count_;
            return taken;
        }
        return nullptr;
    }
    virtual int Clear() {
        if (passes_ == 0) {
            slots_.clear();
        } else {
            for (auto& slot : slots_) slot = nullptr;
        }
        count_ = 0;
        return 0;
    }
    int Count() const { return count_; }
    bool Contains(const T* item) const {
        for (const auto& slot : slots_)
            if (slot && slot.get() == item) return true;
        return false;
    }
    Item First() const {
        for (const auto& slot : slots_)
            if (slot) return slot;
        return nullptr;
    }
    // The objects in list order, as they stand now.
    std::vector<Item> Items() const {
        std::vector<Item> items;
        items.reserve(static_cast<std::size_t>(count_));
        for (const auto& slot : slots_)
            if (slot) items.push_back(slot);
        return items;
    }
    // Calls visit(const Item&) for every object front to back.
    template <class F>
    void ForEach(F&& visit) {
        Walk walk(*this);
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (!*it) continue;
            const Item keep = *it;
            visit(keep);
        }
    }

private:
    // Counts nested walks; the last one to end drops the emptied slots,
    // also when a visit throws.
    class Walk {
    public:
        explicit Walk(TObjectList& list) : list_(list) { ++list_.passes_; }
        ~Walk() {
            if (--list_.passes_ == 0) list_.slots_.remove(nullptr);
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        TObjectList& list_;
    };

    std::list<Item> slots_;
    int count_ = 0;
    int passes_ = 0;
};
