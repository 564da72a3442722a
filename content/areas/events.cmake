# The match events and their mini-games: the event panel (its panel, which is
# also the mini-games' pitch, its STOP and OK pills and event.gui; its font
# is in fonts.cmake), the cards of the two lotteries (the event deck and the
# opponent's attack deck, gfx/event_cards.py), the faces and sprites of the
# mini-games (find the ball, find three cards, the penalty kick,
# gfx/mini_games.py) and the two deck files. The event deck, data/events.dat,
# is written by hand with its texts; the attack deck is made by
# data/attack_deck.py from the number of goal cards below. The mini-games'
# and the shoot-out's texts are in CONTENT_TEXTS, the shoot-out's backdrop is
# background 3 (table.cmake) and the sounds they play are in the catalogue
# (sounds.cmake).

# Balance: how many of the attack deck's cards are goals for the opponent.
# The deck holds these and one card for each way an attack fails (six), so 9
# makes three attacks in five a goal. The same deck takes the opponent's
# kicks in a shoot-out, where the player's kicks go in about as often, so a
# shoot-out stays a coin toss; how many attacks a match brings is set by the
# sides' "procent" (data/teams.dat) and the layouts' goal cards
# (levels/make_levels.py). Checked with cupsim.
set(EVENTS_ATTACK_GOAL_CARDS 9)

set(EVENTS_ART ${CMAKE_CURRENT_SOURCE_DIR}/gfx/events/event_art.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py)

content_picture(gfx/event_panel.py
    OUTPUTS gfx/gui/eventPanel/panel.png gfx/gui/eventPanel/button-stop.png gfx/gui/eventPanel/button-ok.png
    ARGS --out-dir ${GAME}/gfx/gui/eventPanel --font ${CONTENT_FONT}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/gfx/dialog_panels.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/game_buttons.py
            ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/cardart.py ${CMAKE_CURRENT_SOURCE_DIR}/gfx/cards/bonus.py
            ${CMAKE_CURRENT_SOURCE_DIR}/tools/table_glass.py ${CONTENT_FONT})
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/gfx/events/event.gui gfx/gui/eventPanel/event.gui)

set(EVENT_CARD_FILES "")
foreach(n RANGE 1 15)
    list(APPEND EVENT_CARD_FILES gfx/gui/eventPanel/cards/event-${n}.png)
endforeach()
foreach(stem goal-1 goal-2 goal-3 saved wide over offside cleared post)
    list(APPEND EVENT_CARD_FILES gfx/gui/eventPanel/cards/attack-${stem}.png)
endforeach()
content_picture(gfx/event_cards.py
    OUTPUTS ${EVENT_CARD_FILES}
    ARGS --out-dir ${GAME}/gfx/gui/eventPanel/cards --font ${CONTENT_FONT}
    DEPENDS ${EVENTS_ART} ${CONTENT_FONT})

content_picture(gfx/mini_games.py
    OUTPUTS gfx/gui/miniGames/findBall/fail-Card.png gfx/gui/miniGames/findBall/ball-Card.png
            gfx/gui/miniGames/findBall/score-Card.png gfx/gui/miniGames/find3cards/fail-Card.png
            gfx/gui/miniGames/find3cards/ball-Card.png gfx/gui/miniGames/find3cards/player-Card.png
            gfx/gui/miniGames/find3cards/player-Card-2.png gfx/gui/miniGames/penaltyKick/ball.png
            gfx/gui/miniGames/penaltyKick/paletka.png gfx/gui/miniGames/penaltyKick/arrow.png
    ARGS --out-dir ${GAME}/gfx/gui/miniGames --font ${CONTENT_FONT}
    DEPENDS ${EVENTS_ART} ${CONTENT_FONT})

# The decks. The goal-card setting reaches the attack deck's rule through a
# file written only when it changes, so a new value rebuilds the deck.
content_copy(${CMAKE_CURRENT_SOURCE_DIR}/data/events.dat data/events.dat)
set(EVENTS_SETTING ${CMAKE_CURRENT_BINARY_DIR}/attack-goal-cards.txt)
file(CONFIGURE OUTPUT ${EVENTS_SETTING} CONTENT "${EVENTS_ATTACK_GOAL_CARDS}\n")
add_custom_command(OUTPUT ${GAME}/data/enemyGoal.dat ${GAME}/txt/enemyGoal.txt
    COMMAND ${CONTENT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/data/attack_deck.py
            --goal-cards ${EVENTS_ATTACK_GOAL_CARDS}
            --dat ${GAME}/data/enemyGoal.dat --txt ${GAME}/txt/enemyGoal.txt
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/attack_deck.py ${EVENTS_SETTING}
    COMMENT "content: data/enemyGoal.dat txt/enemyGoal.txt (${EVENTS_ATTACK_GOAL_CARDS} goal cards)"
    VERBATIM)
list(APPEND CONTENT_OUTPUTS ${GAME}/data/enemyGoal.dat ${GAME}/txt/enemyGoal.txt)
