/*
 * Menu bars made of nested pull-down menus. A TBelka holds top-level TMenus, and each TMenu holds
 * TBarTitle entries that are either commands or submenus. createMenuBar sizes the bar from its
 * theme, createMenus builds the menu tree from declarations through getMenu, and _poukladajMenu
 * places the titles and has each menu lay out its entries. Each frame TBelka::updateMe updates
 * every top-level title, the title runs its menu's updateMe, and that updates its entries. A
 * clicked command calls __CLICK on the bar, which closes every menu and records the command id.
 * The bar's _actualMenu tracks the one open top-level menu.
 */
#include "gui/menu_bar.h"

#include <algorithm>

#include "app/easing.h"
#include "app/globals.h"
#include "app/reports.h"
#include "app/strings.h"
#include "gui/mouse.h"
#include "gui/rgm_font.h"
#include "platform/render.h"

namespace {

// Opening and closing fade by this much per 60 Hz frame.
constexpr float kFadeStep = 0.06f;

int titleWidth(const TBarTitle& t) { return platform::fontWidth(t._font, t.title); }
int lineHeight(const platform::FontRef& font) { return platform::fontHeight(font); }

bool mouseInBox(TMouse* m, const TDim& box) {
    // A null mouse counts as outside, and the box is truncated to whole pixels before the test.
    return m && m->inRect(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                          static_cast<int>(box.h));
}

// A path split at its first ":"; without one the head is empty.
void splitPath(const std::string& path, std::string& head, std::string& rest) {
    // "File:Open:Recent" gives head "File" and rest "Open:Recent".
    size_t colon = path.find(':');
    if (colon == std::string::npos) {
        head.clear();
        rest = path;
    } else {
        head = path.substr(0, colon);
        rest = path.substr(colon + 1);
    }
}

}  // namespace

// --- TBarTitle ---------------------------------------------------------------------------

float TBarTitle::barX() const { return _belka ? _belka->dim.x : 0.0f; }
// Title positions are relative to the bar's position, or to 0 when there is no bar.
float TBarTitle::barY() const { return _belka ? _belka->dim.y : 0.0f; }

std::string TBarTitle::shownText() const {
    if (!checked) return title;
    // The check mark replaces the first two characters. addCommand prefixes two spaces, so "
    // Save" shows as "* Save".
    return "* " + (title.size() > 2 ? title.substr(2) : std::string());
}

void TBarTitle::_createRect() {
    // Local box with a 1 px margin on the left. getReady later widens it to the menu's widest
    // entry.
    rect =
        newDim(dim.x - 1.0f, dim.y, static_cast<float>(titleWidth(*this) + 2), static_cast<float>(lineHeight(_font)));
}

void TBarTitle::update() {
    // Reset each frame, so a click lasts exactly one frame.
    _clicked = 0;
    // Size is measured only while still zero, so a width set by getReady is kept.
    if (dim.w == 0.0f) dim.w = static_cast<float>(titleWidth(*this));
    if (dim.h == 0.0f) dim.h = static_cast<float>(lineHeight(_font));
    // Screen box with 5 px on each side of the text. With dim.x 10, bar x 100 and dim.w 40, it
    // spans x 105 with width 50.
    rect = newDim(dim.x + barX() - 5.0f, dim.y + barY(), dim.w + 10.0f, dim.h);
    TMouse* m = currentMouse;
    // Only an alpha of exactly 0 blocks hover, so a title that is fading in can be hit at once.
    if (_alpha != 0.0f && m) {
        _over = mouseInBox(m, rect) ? 1 : 0;
        if (_over && m->leftPressed) {
            _clicked = 1;
            m->leftPressed = 0;  // widgets after the bar must not see this press
        }
    } else {
        _over = 0;
        _clicked = 0;
    }
    // A menu runs its own step even while its title is faded out, so a
    // closing box finishes its fade.
    if (TMenu* menu = asMenu()) menu->updateMe();
    easeToward(_alpha, _dAlpha, kFadeStep * frameDelta);
    // Only command entries report to the bar. __CLICK also sets the hovered id, so calling __OVER
    // after it keeps the same id.
    if (!asMenu() && _belka) {
        if (_clicked) _belka->__CLICK(id);
        if (_over) _belka->__OVER(id);
    }
}

void TBarTitle::draw() {
    // Because the return comes first, a submenu whose title has faded out also skips its box and
    // entries.
    if (_alpha == 0.0f) return;
    const ThemeRef theme = _belka ? _belka->theme : nullptr;
    platform::setAlpha(_alpha);
    platform::setFont(_font);
    // Hovered active entries get a highlight in the theme's back colour at 30 % of the title
    // alpha.
    if (_over && _active && theme) {
        platform::setColor(theme->backRGB.r, theme->backRGB.g, theme->backRGB.b);
        platform::setBlend(platform::Blend::ALPHA);
        platform::setAlpha(0.3f * _alpha);
        platform::drawRect(rect.x, rect.y, rect.w, rect.h);
        platform::setAlpha(_alpha);
    }
    // Inactive titles are drawn at half alpha and never highlighted.
    if (!_active) platform::setAlpha(0.5f * _alpha);
    if (theme) {
        platform::setColor(theme->textRGB.r, theme->textRGB.g, theme->textRGB.b);
    } else {
        platform::setColor(255, 255, 255);
    }
    platform::drawText(shownText(), dim.x + barX(), dim.y + barY());
    platform::setColor(255, 255, 255);
    // Menus draw their box and entries after their own title, so the box covers nothing of the
    // title.
    if (TMenu* menu = asMenu()) menu->drawMe();
}

// --- TMenu -------------------------------------------------------------------------------

TDim TMenu::screenBox() const { return newDim(_comRect.x + barX(), _comRect.y + barY(), _comRect.w, _comRect.h); }

std::shared_ptr<TBarTitle> TMenu::addCommand(const std::string& commandId, const std::string& caption,
                                             const platform::FontRef& font) {
    auto entry = std::make_shared<TBarTitle>();
    entry->id = commandId;
    // The two spaces leave room for the "* " mark that shownText puts in when checked.
    entry->title = "  " + caption;
    entry->_font = font;
    entry->_parent = this;
    // Each entry shares the menu's bar, so it can report clicks and find the theme.
    entry->_belka = _belka;
    _barTitles.push_back(entry);
    return entry;
}

int TMenu::_getMaxWidth() {
    int widest = 0;
    platform::FontRef lastFont = _font;
    for (const auto& e : _barTitles) {
        // The "* " allowance is measured in the last entry's font, or in the menu's font when it
        // has no entries.
        widest = std::max(widest, titleWidth(*e));
        lastFont = e->_font;
    }
    return widest + platform::fontWidth(lastFont, "* ");
}

void TMenu::_setRect(float offset) {
    const int t = lineHeight(_font);
    _comRect.x = dim.x + offset;
    // A top-level box starts 1.5 lines below its title; a submenu box starts level with its entry.
    _comRect.y = _first ? dim.y + 1.5f * static_cast<float>(t) : dim.y;
    _comRect.w = static_cast<float>(_getMaxWidth() + 40);
    // With a 16 px font and three 16 px entries, h is 8 + 3 × 17 = 59.
    int h = t / 2;
    for (const auto& e : _barTitles) h += lineHeight(e->_font) + 1;
    _comRect.h = static_cast<float>(h);
    _comRect.update();
}

void TMenu::getReady(float offset) {
    // Top-level boxes are already set by _poukladajMenu through _setRect(0); only submenus compute
    // theirs here.
    if (!_first) _setRect(offset);
    // Entries sit on whole pixels, 10 px in from the box's left edge.
    const float x = static_cast<float>(static_cast<int>(_comRect.x + 10.0f));
    float y = static_cast<float>(static_cast<int>(_comRect.y));
    const int maxWidth = _getMaxWidth();
    for (const auto& e : _barTitles) {
        e->dim = newDimAt(x, y);
        e->_createRect();
        if (TMenu* sub = e->asMenu()) {
            sub->_comRect = TDim{};
            // The submenu's box is shifted right by this menu's widest entry, so it opens beside
            // its entry.
            sub->getReady(static_cast<float>(maxWidth));
        }
        // One line of the entry's own font plus 1 px, matching the height _setRect sums.
        y += static_cast<float>(lineHeight(e->_font) + 1);
    }
    for (const auto& e : _barTitles) {
        // The second pass runs after every entry is measured, giving all entries one width so the
        // highlights line up.
        e->dim.w = static_cast<float>(maxWidth);
        e->rect.w = static_cast<float>(maxWidth);
    }
}

void TMenu::_rozwin() {
    // Opening only sets targets; the easing in update does the fading.
    for (const auto& e : _barTitles) e->_dAlpha = 1.0f;
    _dBoxA = 1.0f;
}

void TMenu::_zwin() {
    // Nested submenus close recursively. Unlike _zwinBezwzglednie, this leaves the menu's own
    // title alpha and the bar's open menu as they are.
    for (const auto& e : _barTitles) {
        e->_dAlpha = 0.0f;
        if (TMenu* sub = e->asMenu()) sub->_zwin();
    }
    _dBoxA = 0.0f;
}

void TMenu::_zwinBezwzglednie() {
    if (_belka) {
        _belka->_activated = 0;
        // Every top-level menu sees a press outside its own box; only the
        // open one may forget that it is open, or a press inside the open
        // menu's box would clear it through the closed ones.
        if (_belka->_actualMenu == this) _belka->_actualMenu = nullptr;
    }
    // Top-level titles never fade; only submenu titles do.
    if (!_first) _dAlpha = 0.0f;
    _dBoxA = 0.0f;
    // Submenus close along, so no box is left open under a closed menu.
    for (const auto& e : _barTitles) {
        e->_dAlpha = 0.0f;
        if (TMenu* sub = e->asMenu()) sub->_zwin();
    }
}

void TMenu::updateMe() {
    TMouse* m = currentMouse;
    TBelka* bar = _belka;
    // 1. A clicked top-level menu is the bar's open menu; one opened before
    //    closes.
    if (_first && _clicked && bar) {
        if (bar->_actualMenu && bar->_actualMenu != this) bar->_actualMenu->_zwin();
        bar->_actualMenu = this;
    }
    // 2. Closing when the mouse acts elsewhere.
    const bool inBox = mouseInBox(m, screenBox());
    if (_first) {
        // The _clicked test keeps a press on this menu's own title from closing it again in the
        // same frame.
        if (m && m->leftPressed && !inBox && !_clicked) _zwinBezwzglednie();
    } else if (!inBox && !_clicked && !_rozwiniety) {
        _dBoxA = 0.0f;
        for (const auto& e : _barTitles) e->_dAlpha = 0.0f;
    }
    // 3. Opening.
    if (_first ? _clicked : (_over || _clicked)) _rozwin();
    // 4. Moving along the bar switches from the open menu to this one.
    if (_first && _over && bar && bar->_actualMenu && bar->_actualMenu != this) {
        bar->_actualMenu->_zwin();
        _rozwin();
        bar->_actualMenu = this;
    }
    // 5. The box fades.
    easeToward(_boxA, _dBoxA, kFadeStep * frameDelta);
    // 6. Entries; an index walk, entries do not change the list.
    _rozwiniety = 0;
    for (size_t i = 0; i < _barTitles.size(); ++i) {
        // The copy keeps the entry alive during its update.
        std::shared_ptr<TBarTitle> e = _barTitles[i];
        e->update();
        if (TMenu* sub = e->asMenu(); sub && sub->_dBoxA == 1.0f) _rozwiniety = 1;
    }
}

void TMenu::_drawBox() {
    const ThemeRef theme = _belka ? _belka->theme : nullptr;
    // Without a theme there are no pieces, so no box is drawn.
    if (!theme) return;
    const auto& p = theme->rect;
    auto w = [&p](int i) { return static_cast<float>(platform::imageWidth(p[i])); };
    auto h = [&p](int i) { return static_cast<float>(platform::imageHeight(p[i])); };
    const float a = static_cast<float>(static_cast<int>(_comRect.x + barX()));
    // The right edge extends 5 px past the box and the top sits 5 px above it, all on whole
    // pixels.
    const float e = static_cast<float>(static_cast<int>(_comRect.x + _comRect.w + barX() + 5.0f));
    const float t = static_cast<float>(static_cast<int>(_comRect.y + barY() - 5.0f));
    const float b = static_cast<float>(static_cast<int>(_comRect.y + _comRect.h + barY()));
    platform::setScale(1.0f, 1.0f);
    platform::drawImage(p[TTheme::TOP_LEFT], a, t);
    platform::drawImage(p[TTheme::TOP_RIGHT], e - w(TTheme::TOP_RIGHT), t);
    platform::drawImage(p[TTheme::BOTTOM_RIGHT], e - w(TTheme::BOTTOM_RIGHT), b - h(TTheme::BOTTOM_RIGHT));
    platform::drawImage(p[TTheme::BOTTOM_LEFT], a, b - h(TTheme::BOTTOM_LEFT));
    // across and down are the gaps between the corners. With a at 100, e at 245 and 8 px corners,
    // across is 129, so a 4 px top piece is stretched by 32.25.
    const float across = e - a - w(TTheme::TOP_LEFT) - w(TTheme::TOP_RIGHT);
    const float down = b - t - h(TTheme::TOP_LEFT) - h(TTheme::BOTTOM_LEFT);
    // A piece of width or height 0 (missing) has no stretch and is skipped.
    if (w(TTheme::TOP) > 0.0f) {
        platform::setScale(across / w(TTheme::TOP), 1.0f);
        platform::drawImage(p[TTheme::TOP], a + w(TTheme::TOP_LEFT), t);
    }
    if (w(TTheme::BOTTOM) > 0.0f) {
        platform::setScale(across / w(TTheme::BOTTOM), 1.0f);
        platform::drawImage(p[TTheme::BOTTOM], a + w(TTheme::BOTTOM_LEFT), b - h(TTheme::BOTTOM));
    }
    if (h(TTheme::LEFT) > 0.0f) {
        platform::setScale(1.0f, down / h(TTheme::LEFT));
        platform::drawImage(p[TTheme::LEFT], a, t + h(TTheme::TOP_LEFT));
    }
    if (h(TTheme::RIGHT) > 0.0f) {
        platform::setScale(1.0f, down / h(TTheme::RIGHT));
        platform::drawImage(p[TTheme::RIGHT], e - w(TTheme::RIGHT), t + h(TTheme::TOP_RIGHT));
    }
    if (w(TTheme::CENTRE) > 0.0f && h(TTheme::CENTRE) > 0.0f) {
        platform::setScale(across / w(TTheme::CENTRE), down / h(TTheme::CENTRE));
        platform::drawImage(p[TTheme::CENTRE], a + w(TTheme::TOP_LEFT), t + h(TTheme::TOP_LEFT));
    }
    // Scale and colour are reset so later drawing is unaffected.
    platform::setScale(1.0f, 1.0f);
    platform::setColor(255, 255, 255);
}

void TMenu::drawMe() {
    if (_boxA > 0.0f) {
        platform::setAlpha(_boxA);
        _drawBox();
    }
    for (size_t i = 0; i < _barTitles.size(); ++i) {
        // Plain entries come first and submenu titles second, so an open submenu's box and entries
        // land on top of sibling entries.
        if (!_barTitles[i]->asMenu()) _barTitles[i]->draw();
    }
    for (size_t i = 0; i < _barTitles.size(); ++i) {
        if (_barTitles[i]->asMenu()) _barTitles[i]->draw();
    }
}

TBarTitle* TMenu::getBarTitle(const std::string& path) {
    std::string head, rest;
    splitPath(path, head, rest);
    // Within a menu a path without ":" names the entry itself.
    if (path.find(':') == std::string::npos) {
        // splitPath would give an empty head here. "Open:Recent" finds entry "Open", then looks up
        // "Recent" inside it.
        head = path;
        rest.clear();
    }
    for (const auto& e : _barTitles) {
        // Entry ids match case-sensitively here; top-level menu ids in TBelka::getBarTitle match
        // case-insensitively.
        if (e->id != head) continue;
        // When rest is not empty but the entry is no menu, the entry itself is returned.
        if (TMenu* sub = e->asMenu(); sub && !rest.empty()) return sub->getBarTitle(rest);
        return e.get();
    }
    // An unknown id returns null here without the report the bar gives.
    return nullptr;
}

// --- TBelka ------------------------------------------------------------------------------

void TBelka::draw(float dx, float dy) {
    (void)dx;
    (void)dy;
    platform::setAlpha(_alpha);
    if (theme) {
        const auto& p = theme->bar;
        const float leftW = static_cast<float>(platform::imageWidth(p[TTheme::BAR_LEFT]));
        platform::setColor(255, 255, 255);
        platform::setScale(_scale, _scale);
        platform::drawImage(p[TTheme::BAR_LEFT], dim.x, dim.y);
        // The middle piece is stretched horizontally by _widthScale on top of the bar scale; the
        // caps use the bar scale alone.
        platform::setScale(_scale * _widthScale, _scale);
        platform::drawImage(p[TTheme::BAR_MIDDLE], dim.x + leftW * _scale, dim.y);
        platform::setScale(_scale, _scale);
        platform::drawImage(p[TTheme::BAR_RIGHT], dim.x + leftW * _scale + _widthScale, dim.y);
        platform::setScale(1.0f, 1.0f);
    }
    _drawMenus();
}

TBarTitle* TBelka::getBarTitle(const std::string& path) {
    std::string head, rest;
    splitPath(path, head, rest);
    // The part before the first ':' picks a top-level menu, and the rest is looked up inside it. A
    // path with no ':' has an empty head.
    for (const auto& menu : _menusList) {
        if (sameUpperCase(menu->id, head)) return menu->getBarTitle(rest);
    }
    // The report names the head and the bar's _id.
    showError("Nie znaleziono " + head + " w belce :" + _id);
    return nullptr;
}

void TBelka::updateMe(float dx, float dy) {
    (void)dx;
    (void)dy;
    _clean();
    // A hidden or inactive bar skips the menu step entirely, fades included.
    if (_v && _a) _updateMenus();
}

void TBelka::_zwinMenusy() {
    for (const auto& menu : _menusList) menu->_zwin();
}

void TBelka::__CLICK(const std::string& commandId) {
    // A command click closes every menu before recording its id as both clicked and hovered.
    _zwinMenusy();
    _clickedOp = commandId;
    _overOp = commandId;
}

void TBelka::__OVER(const std::string& commandId) { _overOp = commandId; }

void TBelka::_drawMenus() {
    for (size_t i = 0; i < _menusList.size(); ++i) _menusList[i]->draw();
}

void TBelka::_updateMenus() {
    for (size_t i = 0; i < _menusList.size(); ++i) {
        // The index walk and the copy mirror TMenu::updateMe, keeping each menu alive through its
        // update.
        std::shared_ptr<TMenu> menu = _menusList[i];
        menu->update();
    }
}

void TBelka::getReady() {
    const int ends =
        theme ? platform::imageWidth(theme->bar[TTheme::BAR_LEFT]) + platform::imageWidth(theme->bar[TTheme::BAR_RIGHT])
              : 0;
    // The middle width is the bar width minus both caps; a 640 px bar with 12 px caps gives 616.
    _widthScale = dim.w - static_cast<float>(ends);
}

void TBelka::_poukladajMenu() {
    const int l = lineHeight(_font);
    float x = 10.0f;
    // Titles are centred vertically. With bar height 30 and a 16 px line, y is 15 − 8 = 7 (l / 2
    // is integer division).
    const float y = static_cast<float>(static_cast<int>(dim.h / 2.0f - static_cast<float>(l / 2)));
    for (const auto& menu : _menusList) {
        menu->dim = newDimAt(x, y);
        menu->_comRect = newDimAt(x, y + static_cast<float>(l / 2));
        menu->_createRect();
        // Top-level titles are always fully visible and active.
        menu->_alpha = menu->_dAlpha = 1.0f;
        menu->_active = 1;
        menu->_setRect(0.0f);
        menu->_parent = nullptr;
        menu->_belka = this;
        // Each next title starts 30 px past the end of the previous one, beginning at x 10.
        x += static_cast<float>(titleWidth(*menu) + 30);
        // Because _first is set, getReady keeps the box from _setRect(0) and only lays out
        // entries.
        menu->getReady(0.0f);
    }
}

void TBelka::createMenus(TBelka& bar, const GuiDeclarations& declarations, TGui* gui) {
    for (const auto& decl : declarations) {
        // Null declarations are skipped; each remaining one becomes a top-level menu.
        if (decl) bar._menusList.push_back(getMenu(bar, *decl, nullptr, 1, gui));
    }
}

std::shared_ptr<TMenu> TBelka::getMenu(TBelka& bar, const TSmallObject& declaration, TMenu* parent, int first,
                                       TGui* gui) {
    auto menu = std::make_shared<TMenu>();
    menu->id = declaration._name;
    menu->_first = first;
    menu->_parent = parent;
    menu->_belka = &bar;
    menu->_font = bar._font;
    // Top-level menus find fonts in their container, submenus in globalFonts.
    TGui* fonts = first ? gui : nullptr;
    for (const auto& item : declaration._tokeny) {
        if (!item) continue;
        if (const TSimpleEntry* entry = item->asEntry()) {
            const std::string key = upperCase(entry->_typ);
            if (key == "TITLE") {
                menu->title = entry->_value;
            } else if (key == "FONT") {
                if (TRGMFont* f = guiFontValue(entry->_value, fonts, entry->_value)) menu->_font = f->_font;
            } else if (key == "COMMAND") {
                // "save|Save file|big" gives id "save", caption "Save file" and font "big"; a bare
                // "save" uses the id as caption and the bar's font.
                std::vector<std::string> parts = splitString(entry->_value, "|", "", "");
                const std::string commandId = parts.empty() ? std::string() : parts[0];
                const std::string caption = parts.size() > 1 ? parts[1] : commandId;
                platform::FontRef font = bar._font;
                if (parts.size() > 2) {
                    // An unknown font name keeps the bar's font.
                    if (TRGMFont* f = guiFontValue(parts[2], fonts, entry->_value)) font = f->_font;
                }
                menu->addCommand(commandId, caption, font);
            }
        } else if (const TSmallObject* sub = item->asObject()) {
            // Nested declarations become submenus, which are not top-level and get no container
            // for font lookups.
            menu->_barTitles.push_back(getMenu(bar, *sub, menu.get(), 0, nullptr));
        }
    }
    return menu;
}

std::shared_ptr<TBelka> createMenuBar(const std::string& id, int x, int y, int width, ThemeRef theme, TRGMFont* font,
                                      int visible, int active) {
    auto bar = std::make_shared<TBelka>();
    // A null theme falls back to currentTheme. Height comes from the theme's barHeight, and is 0
    // when there is still no theme.
    bar->theme = theme ? std::move(theme) : currentTheme;
    bar->dim = newDim(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(bar->theme ? bar->theme->barHeight : 0));
    bar->_id = id;
    bar->_class = GUI_KIND_MENU_BAR;
    bar->_font = font ? font->_font : nullptr;
    bar->_v = visible;
    bar->_a = active;
    // getReady needs the theme and dim.w set first, because it computes the middle piece's width
    // from them.
    bar->getReady();
    return bar;
}
