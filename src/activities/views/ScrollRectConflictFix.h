#pragma once

#include "engine/ui/ScrollView.h"

namespace tuppo {

/// Shares drags between a list and the one around it: sideways ones go to the inner list, all others to
/// the outer. It belongs on the inner list's parent, where it takes the pointer in that list's place.
class ScrollRectConflictFix : public DragHandler {
public:
    void Init(ScrollView& parentScroll) { anotherScrollRect = parentScroll; }

    void OnBeginDrag(const DragEvent& event) override;
    void OnDrag(const DragEvent& event) override;
    void OnEndDrag(const DragEvent& event) override;
    void OnWheel(float notches) override;
    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;

    Handle<ScrollView> anotherScrollRect;
    Handle<ScrollView> thisScrollRect;
    /// Off, the list that takes a drag is the one left enabled; on, it is the other.
    bool isHorizontal = false;
};

}  // namespace tuppo
