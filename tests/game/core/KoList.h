#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

namespace klunker {

// An append-only singly linked list that keeps a private copy of every
// record appended to it, with one read cursor. The literal move search keeps
// its first moves and every explored node in these.
class tKoList {
public:
    tKoList() = default;
    tKoList(const tKoList&) = delete;
    tKoList& operator=(const tKoList&) = delete;
    ~tKoList() { Clear(); }

    // Appends a copy; an unset cursor moves to the new element.
    template <typename Record>
    void Append(const Record& record)
    {
        auto* element = new Element{nullptr, sizeof(Record), std::make_unique<unsigned char[]>(sizeof(Record))};
        std::memcpy(element->bytes.get(), &record, sizeof(Record));
        if (last_) last_->next = element;
        else first_ = element;
        last_ = element;
        if (!cursor_) cursor_ = element;
        ++count_;
    }

    void Reset() { cursor_ = first_; }

    // The record under the cursor, then the cursor moves on; false past the end.
    template <typename Record>
    bool Next(Record& record)
    {
        if (!cursor_) return false;
        std::memcpy(&record, cursor_->bytes.get(), sizeof(Record) < cursor_->size ? sizeof(Record) : cursor_->size);
        cursor_ = cursor_->next;
        return true;
    }

    std::size_t Count() const { return count_; }

    void Clear()
    {
        // Iterative, so a list of millions of elements frees without deep recursion.
        while (first_) {
            Element* next = first_->next;
            delete first_;
            first_ = next;
        }
        last_ = cursor_ = nullptr;
        count_ = 0;
    }

private:
    struct Element {
        Element* next;
        std::size_t size;
        std::unique_ptr<unsigned char[]> bytes;
    };
    Element* first_ = nullptr;
    Element* last_ = nullptr;
    Element* cursor_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace klunker
