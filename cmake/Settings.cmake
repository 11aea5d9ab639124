# What differs from one release of the game to another. The values reach the code through Settings.h.
option(CRUMBLETON_INFO_LOG "Print the log's information lines" OFF)
option(CRUMBLETON_ADVERT_DEBUG "Show the advert debug panel" OFF)

set(CRUMBLETON_BACKEND_ADDRESS "" CACHE STRING "The account server; empty runs the service inside the game")
set(CRUMBLETON_FILE_SERVER_ADDRESS "" CACHE STRING "The server that holds a newer level file")
set(CRUMBLETON_PUSH_ADDRESS "" CACHE STRING "The server that tells a beaten friend")
set(CRUMBLETON_STORE_PAGE "" CACHE STRING "The game's own page in the app store")
set(CRUMBLETON_OTHER_GAME_STORE_PAGE "" CACHE STRING "The store page of the game offered for free lives")
set(CRUMBLETON_BANNER_UNIT "house-banner" CACHE STRING "The banner's advert unit; empty for no banner")
set(CRUMBLETON_INTERSTITIAL_UNIT "house-interstitial" CACHE STRING "The interstitial's advert unit; empty for none")
set(CRUMBLETON_VIDEO_UNIT "house-video" CACHE STRING "The rewarded video's advert unit; empty for none")
set(CRUMBLETON_PROBE_USER "" CACHE STRING "The backend probe's user name; empty for no probe")
set(CRUMBLETON_PROBE_PASSWORD "" CACHE STRING "The backend probe's password")
set(CRUMBLETON_PROBE_EMAIL "" CACHE STRING "The backend probe's e-mail address")

configure_file(cmake/Settings.h.in generated/Settings.h)
