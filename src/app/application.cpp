/*
 * Brings the game up and down: runGame enters the game folder, builds the 60 fps frame timer and
 * the singletons, then initApplication opens folders, settings, window and audio, shows the
 * branding pages and loads all content, in that order. After the exit hook is installed,
 * runApplication runs the dispatcher from the main menu, and shutdownApplication saves on the way
 * out.
 */
#include "app/application.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/control.h"
#include "app/game_folder.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "app/paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "menus/branding.h"
#include "menus/main_menu.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/system.h"
#include "platform/window.h"
#include "profiles/options.h"
#include "profiles/profile_manager.h"

void openVirtualScreen(int width, int height, int mode) {
    (void)mode;
    platform::setVirtualScreen(width, height);
    platform::cls();
}

void startApplication(bool windowed) {
    setupUserFolders();
    Paths::getPaths();
    options->loadOptions();
    // A windowed start overrides the loaded full-screen setting before the window opens.
    if (windowed) options->fullScreen = 0;
    // No window or mode at all: the player is told, and the process ends with status 1.
    if (!options->openScreen()) {
        platform::notify("Fieldstack could not open a window or a full-screen mode on this display.", true);
        platform::exitProcess(1);
    }
    // Seeded from the millisecond clock, so each run draws different random numbers.
    platform::seedRandom(static_cast<uint32_t>(platform::millisecs()));
    platform::initAudio();

    pauseText = txtLine(loadTxtFile(contentpath::kGameTexts), 1);
    pauseFont = loadFontChecked(contentpath::kDisplayFont, 72, platform::FONT_SMOOTH);
    pointImage = loadImageChecked(contentpath::kPointImage);
}

void loadApplicationContent() {
    loadingScreen->PART1();
    loadingScreen->PART2();
    loadingScreen->PART3();
    loadingScreen->PART4();
    loadingScreen->PART5();
    platform::printLine("myDocsFolder : " + myDocsFolder);
}

void initApplication() {
    startApplication(false);
    branding->setup();
    branding->mainLoop();
    loadApplicationContent();
}

void runApplication() {
    mainMenu->_prepareDelta();
    Control::start();
    Control::mainLoop();
}

bool shutdownApplication() {
    // Only the profile save decides the result; the options save is not checked.
    const bool saved = profileManager->save();
    options->saveOptions();
    return saved;
}

void onExitSaveProfiles() { saveForClosing(); }

int runGame() {
    platform::tuneMemory();
    // Content is read relative to the working folder, from here on.
    enterGameFolder();
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    constructSingletons();
    platform::setWindowTitle(windowTitle);
    userFolderName = "Fieldstack";
    initApplication();
    // Installed after start-up, so an exit during dispatch still saves through saveForClosing.
    platform::setExitHook(onExitSaveProfiles);
    runApplication();
    // A progress that could not be saved ends the run with a failure.
    return shutdownApplication() ? 0 : 1;
}
