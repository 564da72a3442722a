// Keyboard and mouse bookkeeping, fed by the window's event handling.
#include "platform/input.h"

#include <SDL2/SDL.h>

#include <array>
#include <cctype>
#include <deque>
#include <utility>

namespace platform {
namespace {

// Held state per game key code, set by inputKeyEvent and cleared by flushKeys and inputReleaseAll;
// slot 0 is never written because validKey rejects it.
std::array<bool, KEY_COUNT> keysDown{};
// Press counts per key, raised only on down events and zeroed by the read in keyHit, so two
// presses between queries read as 2.
std::array<int, KEY_COUNT> keyHits{};
// F4 presses made while Left Alt was held, counted as they arrive: a quick
// Alt+F4 whose Alt is already up again when the frame looks would otherwise
// go unseen on a slow frame.
int quitChordHits = 0;
// Typed code points, oldest first, for getChar.
std::deque<int> typed;
constexpr size_t kMaxTyped = 256;  // nobody reads them: keep the queue bounded

constexpr int kButtons = 3;
// Sized one past kButtons so buttons 1 to 3 index directly and slot 0 stays unused.
std::array<bool, kButtons + 1> buttonsDown{};
std::array<int, kButtons + 1> buttonHits{};
float pointerX = 0.0f, pointerY = 0.0f;
// Net wheel movement summed since the last mouseWheel: deltas +1, +1, -1 read as 1.
int wheel = 0;
bool pointerHidden = false;

// Rejects 0, which keyByName returns for unknown names, and anything from KEY_COUNT up, so no
// caller can index past the tables.
bool validKey(int key) { return key > 0 && key < KEY_COUNT; }
bool validButton(int b) { return b >= 1 && b <= kButtons; }

struct KeyName {
    const char* name;
    int key;
};

const KeyName kNames[] = {
    {"BACKSPACE", KEY_BACKSPACE},
    {"TAB", KEY_TAB},
    {"ENTER", KEY_ENTER},
    {"RETURN", KEY_ENTER},
    {"ESCAPE", KEY_ESCAPE},
    {"ESC", KEY_ESCAPE},
    {"SPACE", KEY_SPACE},
    {"PAGEUP", KEY_PAGEUP},
    {"PAGEDOWN", KEY_PAGEDOWN},
    {"END", KEY_END},
    {"HOME", KEY_HOME},
    {"LEFT", KEY_LEFT},
    {"UP", KEY_UP},
    {"RIGHT", KEY_RIGHT},
    {"DOWN", KEY_DOWN},
    {"INSERT", KEY_INSERT},
    {"DELETE", KEY_DELETE},
    {"LSHIFT", KEY_LSHIFT},
    {"RSHIFT", KEY_RSHIFT},
    {"LCONTROL", KEY_LCONTROL},
    {"LCTRL", KEY_LCONTROL},
    {"RCONTROL", KEY_RCONTROL},
    {"RCTRL", KEY_RCONTROL},
    {"LALT", KEY_LALT},
    {"RALT", KEY_RALT},
    {"NUMPADADD", KEY_NUMPAD_ADD},
    {"NUMPADSUBTRACT", KEY_NUMPAD_SUBTRACT},
};

}  // namespace

// Upper-cases first, so "esc" and "Esc" both match "ESC". A single character maps by offset, so
// "q" gives KEY_A + 16 = 81. "F" alone is the letter, 70. An empty name gives 0.
int keyByName(const std::string& name) {
    std::string up;
    for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (up.size() == 1) {
        char c = up[0];
        if (c >= 'A' && c <= 'Z') return KEY_A + (c - 'A');
        if (c >= '0' && c <= '9') return KEY_0 + (c - '0');
    }
    // "F4" gives n = 4, so KEY_F1 + 3 = 115. "F0", "F13" and any non-digit after the F give 0
    // without consulting the table.
    if (up.size() >= 2 && up.size() <= 3 && up[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < up.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(up[i]))) return 0;
            n = n * 10 + (up[i] - '0');
        }
        return (n >= 1 && n <= 12) ? KEY_F1 + n - 1 : 0;
    }
    for (const KeyName& k : kNames)
        if (up == k.name) return k.key;
    return 0;
}

// std::exchange returns the count and zeroes it in one step; an out-of-range key reads as 0.
int keyHit(int key) { return validKey(key) ? std::exchange(keyHits[key], 0) : 0; }

bool keyDown(int key) { return validKey(key) && keysDown[key]; }

int quitChordHit() { return std::exchange(quitChordHits, 0); }

int getChar() {
    if (typed.empty()) return 0;
    int c = typed.front();
    typed.pop_front();
    return c;
}

void flushKeys() {
    keysDown.fill(false);
    keyHits.fill(0);
    quitChordHits = 0;
    typed.clear();
}

float mouseX() { return pointerX; }
float mouseY() { return pointerY; }

int mouseHit(int button) { return validButton(button) ? std::exchange(buttonHits[button], 0) : 0; }

bool mouseDown(int button) { return validButton(button) && buttonsDown[button]; }

int mouseWheel() { return std::exchange(wheel, 0); }

void flushMouse() {
    buttonsDown.fill(false);
    buttonHits.fill(0);
    wheel = 0;
}

void showPointer() {
    pointerHidden = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void hidePointer() {
    pointerHidden = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void inputKeyEvent(int key, bool down) {
    if (!validKey(key)) return;
    if (down) ++keyHits[key];
    // Reads Alt before this event updates keysDown, so the sequence Left Alt down, F4 down counts
    // once even if both are released before the frame polls.
    if (down && key == KEY_F4 && keysDown[KEY_LALT]) ++quitChordHits;
    keysDown[key] = down;
}

void inputCharEvent(int codepoint) {
    // Zero is refused because getChar uses 0 for an empty queue; values above 0x10FFFF lie beyond
    // Unicode.
    if (codepoint <= 0 || codepoint > 0x10FFFF) return;
    // When 256 are queued, the oldest is dropped to make room for the newest.
    if (typed.size() >= kMaxTyped) typed.pop_front();
    typed.push_back(codepoint);
}

void inputMouseMove(float x, float y) {
    pointerX = x;
    pointerY = y;
}

void inputMouseButton(int button, bool down) {
    if (!validButton(button)) return;
    if (down) ++buttonHits[button];
    buttonsDown[button] = down;
}

void inputWheel(int delta) { wheel += delta; }

// Hit counts, typed characters, the pointer position and the wheel total are left as they are.
void inputReleaseAll() {
    keysDown.fill(false);
    buttonsDown.fill(false);
}

namespace detail {
// Reports the last show or hide request, which is recorded even when the SDL video subsystem was
// not initialised and the cursor call was skipped.
bool pointerIsHidden() { return pointerHidden; }
}  // namespace detail

}  // namespace platform
