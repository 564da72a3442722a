# The dialogs over the card-game screen: the in-game menu (panel, four pill
# buttons, inGameMenu.gui), the layout-won summary (panel, OK pill,
# winScreen.gui; its font is in fonts.cmake) and the pop-up (yes and no pills,
# popUp.gui, whose window is drawn from the theme in theme.cmake). The pills
# are drawn like the game screen's menu button, so the script follows
# game_buttons.py and the card art it borrows from.

set(DIALOG_OUTPUTS
    gfx/gui/inGameMenu/panel.png
    gfx/gui/inGameMenu/button-resume.png gfx/gui/inGameMenu/button-options.png
    gfx/gui/inGameMenu/button-help.png gfx/gui/inGameMenu/button-mainmenu.png
    gfx/gui/winScreen/panel.png gfx/gui/winScreen/button-ok.png
    gfx/gui/popUp/button-yes.png gfx/gui/popUp/button-no.png)
content_picture(gfx/dialog_panels.py
    OUTPUTS ${DIALOG_OUTPUTS}
    ARGS --out-dir ${GAME}/gfx/gui --font ${CONTENT_FONT}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py
            ${CONTENT_FONT})

content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialogs/inGameMenu.gui gfx/gui/inGameMenu/inGameMenu.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialogs/winScreen.gui gfx/gui/winScreen/winScreen.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialogs/popUp.gui gfx/gui/popUp/popUp.gui)
