# The level editor: its command panel, the deck's slot and the line markers
# (drawn by gfx/editor_art.py on the game's navy glass), its buttons
# (gfx/editor/editor.gui) and its texts (txt/editor.txt: hints, messages,
# the button labels and the page of keys).

content_picture(gfx/editor_art.py
    OUTPUTS gfx/gui/editor/panel.png gfx/gui/editor/deck_img.png gfx/gui/editor/move_point.png
            gfx/gui/editor/move_point_minus.png gfx/gui/editor/move_point_plus.png
    ARGS --out-dir ${GAME}/gfx/gui/editor
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/editor/editor.gui gfx/gui/editor/editor.gui)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/txt/editor.txt txt/editor.txt)
