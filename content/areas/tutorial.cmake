# The tutorial tips: the tip panels and the arrow (drawn by
# gfx/tutorial_tips.py on the game's navy glass), the script of the tips
# (data/tutorial.dat) and their texts (txt/tutorial-tips.txt). The prompt
# under every tip is line 6 of txt/tutorial.txt, shipped with the texts.

content_picture(gfx/tutorial_tips.py
    OUTPUTS gfx/gui/tutorial/back.png gfx/gui/tutorial/back-normal.png gfx/gui/tutorial/arrow.png
    ARGS --out-dir ${GAME}/gfx/gui/tutorial
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/data/tutorial.dat data/tutorial.dat)
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/txt/tutorial-tips.txt txt/tutorial-tips.txt)
