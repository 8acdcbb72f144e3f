/*
 * Gives canvas tests a 200 by 100 screen with a canvas on it, and helpers that each create a node,
 * place it under a parent and return its new component. That component can serve as the parent of
 * the next call.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/GameTest.h"

namespace engine {

/// A small screen with an overlay canvas, and short ways to fill it.
class CanvasFixture : public test::GameTest {
protected:
    CanvasFixture() {
        Screen::SetSize(200, 100);
        canvas = SceneNode::Create("Canvas")->AddComponent<Canvas>();
    }

    /// `rect` is counted from the parent's bottom left.
    template <class T>
    Ref<T> Add(const Ref<Component>& parent, Rect rect) {
        const Ref<SceneNode> node = SceneNode::Create("Element", &parent->GetTransform());
        // The node is placed before T is added, so the component finds its size already set.
        node->GetTransform().SetPlacement({{}, {}, {}, rect.Size(), rect.Min()});
        return node->AddComponent<T>();
    }

    Ref<Image> AddImage(const Ref<Component>& parent, Rect rect, Color color) {
        const Ref<Image> image = Add<Image>(parent, rect);
        image->SetColor(color);
        return image;
    }

    Ref<Text> AddText(const Ref<Component>& parent, Rect rect, const std::string& content,
                      int size) {
        const Ref<Text> text = Add<Text>(parent, rect);
        text->SetText(content);
        text->SetFontSize(size);
        return text;
    }

    // The test framework builds a new fixture for each test, so changes to this canvas do not
    // carry over.
    Ref<Canvas> canvas;
};

}  // namespace engine
