# The decision screen shown when the table is stuck: its panel (drawn by
# gfx/decision_panel.py on the game screen's navy glass) and check.gui, which
# places the three text buttons under the question. The question's font,
# gfx/gui/check/font.ttf, is shipped with the other fonts (fonts.cmake).

content_picture(gfx/decision_panel.py
    OUTPUTS gfx/gui/check/panel.png
    ARGS --out-dir ${GAME}/gfx/gui/check
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/check/check.gui gfx/gui/check/check.gui)
