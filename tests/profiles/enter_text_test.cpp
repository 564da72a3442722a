// The name entry's keys: which characters a name takes, the line under the
// entry when a key is refused (and what clears it), and the profile id the
// typed name makes.
#include "profiles/enter_text.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/text_entry.h"
#include "platform/input.h"
#include "platform/utf8.h"
#include "profiles/profile_data.h"

namespace {

// Each code point of a UTF-8 text typed in turn ("\b" is Backspace).
void type(TEnterText& e, const std::string& text) {
    size_t i = 0;
    uint32_t cp = 0;
    while (platform::detail::nextCodePoint(text, i, cp)) e.takeCharacter(static_cast<int>(cp));
}

TEST(EnterTextTest, TypedNamesTheirRefusalLineAndProfileId) {
    enum Refusal { NONE, NOT_IN_A_NAME, NAME_IS_FULL };
    struct Case {
        const char* typed;
        const char* entry;
        Refusal refusal;
        const char* id;
    } cases[] = {
        {"Ann", "Ann", NONE, "65-78-78-"},
        {"Ann Lee", "AnnLee", NOT_IN_A_NAME, "65-78-78-76-69-69-"},
        {"O'Neil-Smith", "ONeilSmith", NOT_IN_A_NAME, "79-78-69-73-76-83-77-73-84-72-"},
        {"J.R. (Jr)", "JRJr", NOT_IN_A_NAME, "74-82-74-82-"},
        {"Ann!\b", "An", NONE, "65-78-"},  // Backspace clears the line
        {"Zo\xC3\xAB", "Zo\xC3\xAB", NONE, "90-79-203-"},
        {"R2_D2", "R2_D2", NONE, "82-50-95-68-50-"},  // signs outside the list are kept
        {"WWWWWWWWWWWWWWWX", "WWWWWWWWWWWWWWW", NAME_IS_FULL, "87-87-87-87-87-87-87-87-87-87-87-87-87-87-87-"},
        {"WWWWWWWWWWWWWWW ", "WWWWWWWWWWWWWWW", NOT_IN_A_NAME, "87-87-87-87-87-87-87-87-87-87-87-87-87-87-87-"},
        {"ab\x07\t\x7F", "ab", NONE, "65-66-"},  // control codes are not typed and not told
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TEnterText e;
        e.txtNotInAName = "letters and digits only";
        e.txtNameIsFull = "15 characters at most";
        type(e, c.typed);
        EXPECT_EQ(e.entry, c.entry);
        const char* line[] = {"", "letters and digits only", "15 characters at most"};
        EXPECT_EQ(e.refusal, line[c.refusal]);
        EXPECT_EQ(profileId(e.entry), c.id);
        EXPECT_TRUE(isValidProfileId(profileId(e.entry), e.entry));
    }
}

TEST(EnterTextTest, EveryListedSignIsRefused) {
    TEnterText e;
    e.txtNotInAName = "letters and digits only";
    EXPECT_EQ(e.forbiddenChars.size(), 29u);
    type(e, "\"{}()[]+-= *!@#$%^&\\/?<>.,:;'");
    EXPECT_EQ(e.entry, "");
    EXPECT_EQ(e.refusal, e.txtNotInAName);
}

TEST(EnterTextTest, BackspaceOnEmptyStaysEmptyAndEscapeCancels) {
    TEnterText e;
    e.takeCharacter(platform::KEY_BACKSPACE);
    EXPECT_EQ(e.entry, "");
    type(e, "Bo");
    e.takeCharacter(platform::KEY_ESCAPE);
    EXPECT_EQ(e.entry, "//");
}

}  // namespace
