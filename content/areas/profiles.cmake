# The profile dialogs: the profile manager's panel and buttons, and the name
# entry's field and buttons (its window is drawn from the theme in
# theme.cmake). Drawn by gfx/profile_dialogs.py with the helpers of
# gfx/tournament_art.py (and what it draws with); the .gui files come from gfx/profiles/, the texts are
# in CONTENT_TEXTS and the profile list's font is in fonts.cmake.

set(PROFILE_ART
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament_art.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/loading.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialog_panels.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/faces.py
    ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/pieces.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT})

content_picture(gfx/profile_dialogs.py
    OUTPUTS gfx/gui/profileManager/panel.png gfx/gui/profileManager/button-new.png
            gfx/gui/profileManager/button-rename.png gfx/gui/profileManager/button-delete.png
            gfx/gui/profileManager/button-ok.png gfx/gui/profileManager/button-cancel.png
            gfx/gui/profileManager/button-up.png gfx/gui/profileManager/button-down.png
            gfx/gui/enterText/field.png gfx/gui/enterText/button-ok.png gfx/gui/enterText/button-cancel.png
    ARGS --out-dir ${GAME}/gfx/gui --font ${CONTENT_FONT}
    DEPENDS ${PROFILE_ART})

content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/profiles/profileManager.gui gfx/gui/profileManager/profileManager.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/profiles/enterText.gui gfx/gui/enterText/enterText.gui)
