# The level file chooser the editor opens to load and save layouts: the
# list's well, the picked-row band, the scroll thumb and buttons, the row
# icons, the name field, the title rule and the OK and CANCEL pills (drawn
# by gfx/file_chooser.py with the helpers of the profile dialogs), its .gui
# file (its window is drawn from the theme in theme.cmake) and its texts.
# In the .gui file the pictures come before the texts: an ANIM picture is
# drawn in whatever colour the widget before it left the pen.

set(FILE_CHOOSER_PICTURES "")
foreach(picture list row thumb icons field rule button-ok button-cancel button-up button-down)
    list(APPEND FILE_CHOOSER_PICTURES gfx/gui/fileChooser/${picture}.png)
endforeach()
content_picture(gfx/file_chooser.py
    OUTPUTS ${FILE_CHOOSER_PICTURES}
    ARGS --out-dir ${GAME}/gfx/gui/fileChooser --font ${CONTENT_FONT}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament_art.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/loading.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialog_panels.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/faces.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/pieces.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py
            ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT})

content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/fileChooser/fileChooser.gui gfx/gui/fileChooser/fileChooser.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/txt/fileChooser.txt txt/fileChooser.txt)
