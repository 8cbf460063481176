/*
 * Checks rich text markup and text measuring with tables of cases. The same markup can be reduced
 * to plain text, turned into terminal escapes or searched for links, and escape() makes a value
 * pass through unchanged whatever tags it contains. The measurer is a deterministic one, so sizes
 * and line breaks can be stated as exact numbers. A failing case names its input.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"

using namespace engine;

TEST(RichText, PlainTextDropsKnownTagsAndKeepsEverythingElse) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // Tag names match in either case. A known tag whose value is missing or unexpected stays in
    // the text, while its closing tag is dropped all the same, hence "<color>no value".
    const Case cases[] = {
        {"<Color=blue><b>_____SEND___</b></Color>", "_____SEND___"},
        {"<color=#ff8800>5</color> chips", "5 chips"},
        {"<COLOR=Orange>a</COLOR>", "a"},
        {"I <3 chess", "I <3 chess"},
        {"a < b > c", "a < b > c"},
        {"<size=30>big</size>", "big"},
        {"<color>no value</color>", "<color>no value"},
        {"<b unknown>x</b>", "<b unknown>x"},
        {"see <a href=\"terms\">the terms</a>.", "see the terms."},
        {"<noparse><b></noparse>", "<b>"},
        {"line one\nline two", "line one\nline two"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::plainText(c.markup), c.plain) << c.markup;
}

TEST(RichText, TerminalTextShowsStylesAsEscapesAndRestoresTheOuterOnes) {
    struct Case {
        const char* markup;
        const char* terminal;
    };
    // Closing a style resets everything and then sets the outer styles again: </b> inside blue
    // gives a reset followed by blue. Tags without a terminal look, such as size, add nothing on
    // opening but still a reset on closing.
    const Case cases[] = {
        {"<Color=blue><b>_____SEND___</b></Color>{}", "\x1b[34m\x1b[1m_____SEND___\x1b[0m\x1b[34m\x1b[0m{}"},
        {"<color=#ff8800>5</color> chips", "\x1b[38;2;255;136;0m5\x1b[0m chips"},
        {"<b>open", "\x1b[1mopen\x1b[0m"},  // a cut line still ends plain
        {"<size=30>big</size>", "big\x1b[0m"},
        {"<color=nosuch>x</color>", "x\x1b[0m"},
        {"I <3 chess", "I <3 chess"},
        {"<noparse><b></noparse>", "<b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::terminalText(c.markup), c.terminal) << c.markup;
}

TEST(RichText, EscapedValuesShowLiterally) {
    // Two of the values carry a closing noparse tag, in both cases of lettering. Plain wrapping in
    // noparse would end there and let the rest act as markup.
    const char* values[] = {"plain name", "<b>bold</b>", "x</noparse><color=red>y", "<", "</NOPARSE>"};
    for (const char* v : values) {
        const std::string markup = "Hi <b>" + RichText::escape(v) + "</b>!";
        EXPECT_EQ(RichText::plainText(markup), std::string("Hi ") + v + "!") << v;
    }
    EXPECT_EQ(RichText::escape("plain name"), "plain name") << "values without '<' stay as they are";
}

TEST(RichText, LinksCarryTheirNameAndVisibleText) {
    // Both kinds of quotes are accepted, and tags inside a link are left out of its text.
    const auto links =
        RichText::links("Read <a href=\"rules\">the <b>rules</b></a> or <a href='help'>help</a>");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].href, "rules");
    EXPECT_EQ(links[0].text, "the rules");
    EXPECT_EQ(links[1].href, "help");
    EXPECT_EQ(links[1].text, "help");
}

TEST(TextMeasurer, DeterministicAdvanceLineHeightAndWrapping) {
    const DeterministicTextMeasurer m;
    struct Case {
        const char* text;
        float fontSize, wrapWidth;
        float width, height;
        int lines;
    };
    const Case cases[] = {
        {"", 20, 0, 0, 0, 0},
        {"abcd", 20, 0, 40, 24, 1},
        {"ab\nabcdef", 10, 0, 30, 24, 2},
        {"\u20b9 100", 20, 0, 50, 24, 1},    // the rupee sign is one code point
        {"aaa bbb ccc", 10, 40, 35, 24, 2},  // 8 characters a line: "ccc" does not fit after "aaa bbb"
        {"aaa bbb ccc", 10, 35, 35, 24, 2},
        {"aaa bbb ccc", 10, 20, 15, 36, 3},
        {"aaa bbb ccc", 10, 60, 55, 12, 1},
        {"abcdefghij", 10, 20, 20, 36, 3},  // a long word is cut: 4 + 4 + 2
    };
    for (const auto& c : cases) {
        const TextExtent e = m.measure(c.text, c.fontSize, c.wrapWidth);
        EXPECT_FLOAT_EQ(e.width, c.width) << c.text << " / " << c.wrapWidth;
        EXPECT_FLOAT_EQ(e.height, c.height) << c.text << " / " << c.wrapWidth;
        EXPECT_EQ(e.lines, c.lines) << c.text << " / " << c.wrapWidth;
    }
}
