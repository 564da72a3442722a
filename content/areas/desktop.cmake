# The installed game's icon for the desktop's menus and software centres
# (gfx/app_icon.py), one picture per size of the hicolor theme. It is no file
# the game reads, so it is drawn beside the game folder, into
# ${FIELDSTACK_DESKTOP_DIR}/icons/<size>x<size>/apps/, from where the install
# rules (packaging/CMakeLists.txt) take it.

set(APP_ICON_OUTPUTS "")
foreach(size 48 64 128 256)
    list(APPEND APP_ICON_OUTPUTS ${FIELDSTACK_DESKTOP_DIR}/icons/${size}x${size}/apps/fieldstack.png)
endforeach()
add_custom_command(OUTPUT ${APP_ICON_OUTPUTS}
    COMMAND ${CONTENT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/gfx/app_icon.py
            --out-dir ${FIELDSTACK_DESKTOP_DIR}/icons --font ${CONTENT_FONT}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gfx/app_icon.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/tournament_art.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/faces.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/backs.py ${CONTENT_TOOLS}
            ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT}
    COMMENT "content: the desktop icons"
    VERBATIM)
list(APPEND CONTENT_OUTPUTS ${APP_ICON_OUTPUTS})
