# The national sides of the tournament: data/teams.dat (strengths, goal
# scores, the chance of opponent-goal cards, names and flag stems), the names
# file it points to, and every side's flag, large (gfx/flags/<code>.png,
# 120 x 80) and small (gfx/flags/<code>_small.png, 36 x 24), drawn by
# gfx/flags.py. The group names txt/grupy.txt are in CONTENT_TEXTS.

content_copy(${CMAKE_CURRENT_SOURCE_DIR}/data/teams.dat data/teams.dat)

set(TEAM_FLAG_CODES
    arg aus bel bra cmr can col crc cro den ecu eng fra ger gha irn
    ita jpn mex mar ned nga pol por ksa sen srb kor esp sui usa uru)
set(TEAM_FLAG_FILES "")
foreach(code ${TEAM_FLAG_CODES})
    list(APPEND TEAM_FLAG_FILES gfx/flags/${code}.png gfx/flags/${code}_small.png)
endforeach()
content_picture(gfx/flags.py
    OUTPUTS ${TEAM_FLAG_FILES}
    ARGS --out-dir ${GAME}/gfx/flags)
