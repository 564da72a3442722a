// The list every short-lived effect lives in: particles, emitters, bows,
// confetti pieces and captions. An effect ends by leaving its own list, very
// often from inside a walk of that very list (a particle dies in its update),
// and a walk may also add effects to the list it is walking.
//
// The list keeps its elements in order in a vector of shared pointers. Each
// element remembers its list and its slot, so leaving is O(1): the slot is
// emptied, and the empty slots are squeezed out (keeping the order) when the
// outermost walk of the list ends, or outside walks once they make up half of
// the list. A walk goes by slot number and holds its own reference to the
// element it calls, so an element may leave, the list may grow (even move in
// memory) or be cleared during the call. Elements added during a walk are
// visited by that same walk, as they are appended behind the current one.
//
// An element that leaves is kept alive until the list ends its next walk (or
// is cleared), so the element's own code may go on after leaving even when
// the list held the last reference to it.
//
// An element is in one list at a time (appending it elsewhere moves it); the
// list must outlive its walks.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class EffectList;

// Base of every element kind: where the element sits in its list.
template <typename T>
class EffectListItem {
public:
    EffectListItem() = default;
    // A copy is a new element, in no list.
    EffectListItem(const EffectListItem&) {}
    EffectListItem& operator=(const EffectListItem&) { return *this; }

    // The list holding this element, or null.
    EffectList<T>* holdingList() const { return holder_; }
    // Leaves the list holding it; false when it was in none.
    bool leaveList() { return holder_ ? holder_->remove(static_cast<T&>(*this)) : false; }

protected:
    ~EffectListItem() = default;

private:
    friend class EffectList<T>;
    EffectList<T>* holder_ = nullptr;
    std::size_t slot_ = 0;
};

template <typename T>
class EffectList {
public:
    using Ref = std::shared_ptr<T>;

    EffectList() = default;
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;
    ~EffectList() { releaseAll(); }

    // Appends an element (null is ignored); one still held by a list, this
    // one included, is taken out of it first.
    void push_back(Ref item) {
        if (!item) return;
        EffectListItem<T>& hook = *item;
        if (hook.holder_) hook.holder_->remove(*item);
        hook.holder_ = this;
        hook.slot_ = slots_.size();
        slots_.push_back(std::move(item));
        ++live_;
    }

    // Takes the element out of this list, keeping the order of the others.
    // False when it is not in this list.
    bool remove(T& item) {
        EffectListItem<T>& hook = item;
        if (hook.holder_ != this || hook.slot_ >= slots_.size() || slots_[hook.slot_].get() != &item) return false;
        hook.holder_ = nullptr;
        leftRecently_.push_back(std::move(slots_[hook.slot_]));
        --live_;
        if (walks_ == 0 && (slots_.size() - live_) * 2 > slots_.size()) compact();
        return true;
    }

    // Calls fn(T&) for every element in order, including those appended
    // during the walk; elements that left are skipped.
    template <typename Fn>
    void forEach(Fn&& fn) {
        ++walks_;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            Ref current = slots_[i];  // stays alive while it removes itself
            fn(*current);
        }
        if (--walks_ == 0) {
            if (live_ != slots_.size()) compact();
            leftRecently_.clear();
        }
    }

    // Every element leaves (and is freed at once outside walks).
    void clear() {
        releaseAll();
        if (walks_ == 0) {
            slots_.clear();
            leftRecently_.clear();
        }
    }

    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    // The first or last element, or null when the list is empty.
    Ref front() const {
        for (const Ref& r : slots_)
            if (r) return r;
        return nullptr;
    }
    Ref back() const {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it)
            if (*it) return *it;
        return nullptr;
    }
    bool contains(const T& item) const {
        const EffectListItem<T>& hook = item;
        return hook.holder_ == this && hook.slot_ < slots_.size() && slots_[hook.slot_].get() == &item;
    }
    // The elements in order, as a copy.
    std::vector<Ref> items() const {
        std::vector<Ref> out;
        out.reserve(live_);
        for (const Ref& r : slots_)
            if (r) out.push_back(r);
        return out;
    }

private:
    // Empties every slot; the slots themselves stay while a walk runs.
    void releaseAll() {
        for (Ref& r : slots_) {
            if (!r) continue;
            static_cast<EffectListItem<T>&>(*r).holder_ = nullptr;
            leftRecently_.push_back(std::move(r));
        }
        live_ = 0;
    }

    // Squeezes out the empty slots, keeping the order.
    void compact() {
        std::size_t to = 0;
        for (std::size_t from = 0; from < slots_.size(); ++from) {
            if (!slots_[from]) continue;
            if (to != from) slots_[to] = std::move(slots_[from]);
            static_cast<EffectListItem<T>&>(*slots_[to]).slot_ = to;
            ++to;
        }
        slots_.resize(to);
    }

    std::vector<Ref> slots_;
    std::vector<Ref> leftRecently_;  // elements that left since the last walk ended
    std::size_t live_ = 0;
    int walks_ = 0;
};
