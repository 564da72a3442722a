# The tournament's screens: the tables (background, group tabs, knock-out
# tree, PLAY and MAIN MENU pills), the country choice (panel, frame of the
# picked flag, pills) and the five message screens (background, panel and OK pill each;
# the cup won adds its cards, its cup and the two floodlight cones it shares
# with the main menu). The pictures are drawn by gfx/tournament_tables.py and
# gfx/tournament_messages.py around gfx/tournament_art.py, which starts every
# background from the loading screen's stadium (gfx/loading.py) and draws
# pills like the dialogs (gfx/dialog_panels.py). The .gui files come from
# gfx/tournament/, the texts are in CONTENT_TEXTS.

set(TOURNAMENT_ART
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament_art.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/loading.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialog_panels.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/faces.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/pieces.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT})

content_picture(gfx/tournament_tables.py
    OUTPUTS gfx/gui/tabele/back.jpg gfx/gui/tabele/tab_normal.png gfx/gui/tabele/tab_picked.png
            gfx/gui/tabele/tab_back.png gfx/gui/tabele/tab_wc.png gfx/gui/tabele/button-play.png
            gfx/gui/tabele/button-menu.png
            gfx/gui/wyborKraju/back.png gfx/gui/wyborKraju/obwodka.png
            gfx/gui/wyborKraju/button-play.png gfx/gui/wyborKraju/button-more.png
    ARGS --out-dir ${GAME}/gfx/gui --font ${CONTENT_FONT}
    DEPENDS ${TOURNAMENT_ART})

set(TOURNAMENT_MESSAGES loseGame fazaPucharowa pucharowaLose matchEndInfo winCup)
set(TOURNAMENT_MESSAGE_FILES "")
foreach(screen ${TOURNAMENT_MESSAGES})
    list(APPEND TOURNAMENT_MESSAGE_FILES gfx/gui/${screen}/back.jpg gfx/gui/${screen}/panel.png
         gfx/gui/${screen}/button-ok.png)
endforeach()
content_picture(gfx/tournament_messages.py
    OUTPUTS ${TOURNAMENT_MESSAGE_FILES} gfx/gui/winCup/cup.png gfx/gui/winCup/karty.png
            gfx/gui/mainMenu/light-left.png gfx/gui/mainMenu/light-right.png
    ARGS --out-dir ${GAME}/gfx/gui --font ${CONTENT_FONT}
    DEPENDS ${TOURNAMENT_ART})

foreach(screen tabele wyborKraju ${TOURNAMENT_MESSAGES})
    content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament/${screen}.gui gfx/gui/${screen}/${screen}.gui)
endforeach()
