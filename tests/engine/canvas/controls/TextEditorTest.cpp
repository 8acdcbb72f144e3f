/*
 * Tests the caret, selection and erasing of the text editor, and the rules for which characters a
 * number field accepts, without any canvas or font.
 */
#include <gtest/gtest.h>

#include "engine/canvas/controls/input/InputContent.h"
#include "engine/canvas/controls/input/TextEditor.h"

namespace engine {
namespace {

using Stride = TextEditor::Stride;

TEST(TextEditor, NeverSplitsAPair) {
    TextEditor editor;
    editor.Insert(u"a\U0001F600b");
    // The emoji takes units 1 and 2, so position 2 would fall inside it and the caret settles at
    // 1. One step then crosses both units, and one erase removes both.
    editor.MoveTo(2);
    EXPECT_EQ(editor.GetCaret(), 1);
    editor.Move(1, Stride::Character, false);
    editor.Erase(-1, Stride::Character);
    EXPECT_EQ(editor.GetText(), u"ab");
}

TEST(TextEditor, SelectsAndReplacesByStride) {
    TextEditor editor;
    editor.Insert(u"top\none two ");
    editor.Move(-1, Stride::Word, true);
    EXPECT_EQ(editor.GetSelection(), u"two ");
    editor.Insert(u"2");
    editor.Erase(-1, Stride::Line);
    // The caret is already at the end, so erasing forward changes nothing.
    editor.Erase(1, Stride::Character);
    EXPECT_EQ(editor.GetText(), u"top\n");
    editor.SetText(u"t");
    EXPECT_EQ(editor.GetCaret(), 1);
}

TEST(InputContent, NumbersHaveOneLeadingSignAndOnePoint) {
    // The arguments are the text before the caret, the typed character and the text after it.
    EXPECT_TRUE(AcceptsCharacter(InputContent::IntegerNumber, u"", '-', u"1"));
    EXPECT_FALSE(AcceptsCharacter(InputContent::IntegerNumber, u"", '2', u"-1"));
    EXPECT_FALSE(AcceptsCharacter(InputContent::IntegerNumber, u"1", '.', u""));
    EXPECT_TRUE(AcceptsCharacter(InputContent::DecimalNumber, u"1", '.', u"5"));
    EXPECT_FALSE(AcceptsCharacter(InputContent::DecimalNumber, u"1", '.', u".5"));
}

}  // namespace
}  // namespace engine
