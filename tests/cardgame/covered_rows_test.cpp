// The rows of a card's picture that the cards drawn over it leave showing.
#include "cardgame/covered_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/texture_atlas.h"

namespace {

// A 72 x 100 card picture, handle in the middle, opaque but for corners of
// 8 pixels (as found when a picture is handed to the graphics card).
platform::ImageRef cardPicture(int corner = 8) {
    platform::ImageRef img = platform::Image::fromRGBA(72, 100, std::vector<uint8_t>(72 * 100 * 4, 255), 0);
    img->handleX = 36;
    img->handleY = 50;
    auto tex = std::make_shared<platform::Texture>();
    tex->cells.resize(1);
    tex->cells[0].opaqueBeyond = corner;
    img->texture = tex;
    return img;
}

CardRef cardAt(const platform::ImageRef& picture, float x, float y) {
    auto c = std::make_shared<TCard>();
    c->revers = picture;  // face down: the back is the picture shown
    c->side = 0;
    c->dim.x = x;
    c->dim.y = y;
    return c;
}

TEST(CoveredRowsTest, ACardShowsOnlyWhatTheOpaqueUprightCardsOverItLeave) {
    const platform::ImageRef pic = cardPicture(), roundish = cardPicture(20), seeThrough = cardPicture(-1);
    struct Case {
        const char* what;
        float overX, overY;
        platform::ImageRef overPicture;
        float overAlpha, overRotation;
        float from, to;  // rows of the lower card left showing (to -1: to the bottom)
    };
    const Case cases[] = {
        {"one row lower: the top 30 rows and the corner rows", 100, 230, pic, 1, 0, 0, 39},
        {"one row higher: the bottom rows", 100, 170, pic, 1, 0, 61, -1},
        {"the same place: the corner rows show at both ends", 100, 200, pic, 1, 0, 0, -1},
        {"larger corners leave more", 100, 230, roundish, 1, 0, 0, 51},
        {"another column", 101, 230, pic, 1, 0, 0, -1},
        {"see-through picture", 100, 230, seeThrough, 1, 0, 0, -1},
        {"fading card", 100, 230, pic, 0.5f, 0, 0, -1},
        {"turned card", 100, 230, pic, 1, 5, 0, -1},
        {"far below: nothing covered", 100, 330, pic, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        CardRef below = cardAt(pic, 100, 200);
        CardRef over = cardAt(c.overPicture, c.overX, c.overY);
        over->ca = c.overAlpha;
        over->rot = c.overRotation;
        findShownRows({below, over});
        EXPECT_EQ(below->shownFrom, c.from) << c.what;
        EXPECT_EQ(below->shownTo, c.to) << c.what;
        EXPECT_EQ(over->shownFrom, 0.0f) << c.what;  // nothing over the top card
        EXPECT_EQ(over->shownTo, -1.0f) << c.what;
        showAllRows({below, over});
        EXPECT_EQ(below->shownFrom, 0.0f);
        EXPECT_EQ(below->shownTo, -1.0f);
    }
}

// A card drawn earlier lies under the card and covers none of it; and a
// card turned or scaled is drawn whole, whatever lies over it.
TEST(CoveredRowsTest, OnlyLaterCardsCoverAndOnlyUprightCardsAreCut) {
    const platform::ImageRef pic = cardPicture();
    CardRef earlier = cardAt(pic, 100, 230);
    CardRef card = cardAt(pic, 100, 200);
    findShownRows({earlier, card});
    EXPECT_EQ(card->shownFrom, 0.0f);
    EXPECT_EQ(card->shownTo, -1.0f);
    EXPECT_EQ(earlier->shownFrom, 61.0f);  // its top rows lie under the card
    EXPECT_EQ(earlier->shownTo, -1.0f);
    CardRef turning = cardAt(pic, 100, 200);
    turning->sx = 0.5f;
    findShownRows({turning, cardAt(pic, 100, 230)});
    EXPECT_EQ(turning->shownTo, -1.0f);
}

}  // namespace
