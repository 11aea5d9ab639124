# What differs from one release of the game to another. The values reach the code through Settings.h.
option(CRUMBLETON_INFO_LOG "Print the log's information lines" OFF)

configure_file(cmake/Settings.h.in generated/Settings.h)
