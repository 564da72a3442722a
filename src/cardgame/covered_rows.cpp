#include "cardgame/covered_rows.h"

#include <algorithm>
#include <cmath>

#include "platform/render.h"

namespace {

// Whether a card is drawn upright at full size, so rows of its picture are
// rows of the screen.
bool upright(const TCard& c) {
    return c.rot == 0.0f && (c.isPadlock() || c.sx == 1.0f) && c.sy == 1.0f && !c.isPair();
}

}  // namespace

void findShownRows(const CardList& drawOrder) {
    const size_t n = drawOrder.size();
    // The pictures shown and how far each is opaque, found once per card.
    std::vector<const platform::ImageRef*> pictures(n, nullptr);
    std::vector<int> corners(n, -1);
    for (size_t i = 0; i < n; ++i) {
        TCard& c = *drawOrder[i];
        c.shownFrom = 0.0f;
        c.shownTo = -1.0f;
        int frame = 0;
        pictures[i] = &c.shownPicture(frame);
        if (*pictures[i] && c.ca == 1.0f && upright(c)) corners[i] = platform::opaqueBeyondCorners(*pictures[i], frame);
    }
    for (size_t i = 0; i < n; ++i) {
        TCard& c = *drawOrder[i];
        const platform::ImageRef& pic = *pictures[i];
        if (!pic || !upright(c)) continue;
        const float h = static_cast<float>(pic->height());
        const float top = c.dim.y - pic->handleY;
        float from = 0.0f, to = h;
        for (size_t j = i + 1; j < n && from < to; ++j) {
            const TCard& over = *drawOrder[j];
            const platform::ImageRef& overPic = *pictures[j];
            if (corners[j] < 0 || over.dim.x != c.dim.x || overPic->width() != pic->width() ||
                overPic->height() != pic->height() || overPic->handleX != pic->handleX ||
                overPic->handleY != pic->handleY)
                continue;
            // Rows of this card under the opaque body of the one over it:
            // its rounded corners, and a pixel of filtering beside them, do
            // not cover.
            const float margin = static_cast<float>(corners[j]) + 1.0f;
            const float overTop = over.dim.y - overPic->handleY - top;
            const float coveredFrom = overTop + margin, coveredTo = overTop + h - margin;
            if (coveredFrom <= from && coveredTo > from) from = std::min(to, coveredTo);
            if (coveredTo >= to && coveredFrom < to) to = std::max(from, coveredFrom);
        }
        c.shownFrom = std::floor(from);
        c.shownTo = to >= h ? -1.0f : std::ceil(to);
    }
}

void showAllRows(const CardList& cards) {
    for (const CardRef& c : cards) {
        c->shownFrom = 0.0f;
        c->shownTo = -1.0f;
    }
}
