# The game's front door: the main menu (background, logo, bar, fanned cards,
# flash, the bars' labels, mainMenu.gui and the flash spots data/spots.dat),
# the options dialog and the resume question it opens over itself, the
# credits' background and the two help pages. The pictures are drawn by
# gfx/main_menu_art.py, gfx/options_art.py, gfx/credits_art.py and
# gfx/help_pages.py around gfx/tournament_art.py (which starts from the loading
# screen's stadium, gfx/loading.py); the .gui files come from gfx/frontdoor/
# and the texts are in CONTENT_TEXTS. The side lights of the main menu are
# drawn with the cup screen's (tournament_screens.cmake).
#
# The help pages are laid out round the texts the code writes on them: their
# script reads txt/tutorial.txt and txt/page-*-text*.txt, sizes the titles'
# plates from them and stops when a picture would lie under a line.

set(FRONT_DOOR_ART
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament_art.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/loading.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialog_panels.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/faces.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/pieces.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT})

set(MAIN_MENU_PICTURES back.jpg logo.png pasek.png cards.png flash.png
    button-play.png button-options.png button-credits.png button-exit.png)
list(TRANSFORM MAIN_MENU_PICTURES PREPEND gfx/gui/mainMenu/)
content_picture(gfx/main_menu_art.py
    OUTPUTS ${MAIN_MENU_PICTURES}
    ARGS --out-dir ${GAME}/gfx/gui/mainMenu --font ${CONTENT_FONT}
    DEPENDS ${FRONT_DOOR_ART})

content_picture(gfx/options_art.py
    OUTPUTS gfx/gui/options/panel.png gfx/gui/options/pasek.png gfx/gui/options/rect.png
            gfx/gui/options/button-minus.png gfx/gui/options/button-plus.png
            gfx/gui/options/button-on.png gfx/gui/options/button-off.png gfx/gui/options/button-ok.png
            gfx/gui/resume/panel.png gfx/gui/resume/button-resume.png gfx/gui/resume/button-new.png
            gfx/gui/resume/button-exit.png
    ARGS --out-dir ${GAME}/gfx/gui --font ${CONTENT_FONT}
    DEPENDS ${FRONT_DOOR_ART})

content_picture(gfx/credits_art.py
    OUTPUTS gfx/gui/credits/back.jpg
    ARGS --out-dir ${GAME}/gfx/gui/credits --font ${CONTENT_FONT}
    DEPENDS ${FRONT_DOOR_ART})

set(HELP_TEXTS tutorial.txt page-1-text1.txt page-1-text2.txt page-1-text3.txt page-2-text1.txt
    page-2-text2.txt page-2-text3.txt page-2-text4.txt page-2-text5.txt)
list(TRANSFORM HELP_TEXTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/txt/)
content_picture(gfx/help_pages.py
    OUTPUTS gfx/tutorial/tutorial-page-1.jpg gfx/tutorial/tutorial-page-2.jpg
    ARGS --out-dir ${GAME}/gfx/tutorial --font ${CONTENT_FONT}
    DEPENDS ${FRONT_DOOR_ART} ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/backs.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/kick_anim.py ${HELP_TEXTS})

content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/frontdoor/mainMenu.gui gfx/gui/mainMenu/mainMenu.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/frontdoor/options.gui gfx/gui/options/options.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/frontdoor/resume_quest.gui gfx/gui/resume/resume_quest.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/data/spots.dat data/spots.dat)
