# Checks the ad network identifiers of the build against the network's published forms:
# an application is ca-app-pub-<16 digits>~<10 digits>, a unit ca-app-pub-<16 digits>/<10
# digits>; the rewarded unit may be empty. Included by the build; also runs on its own with
# `cmake -DUS_ADMOB_ID=... -P AdIdentifiers.cmake` (the tests do).
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()
set(us_digits16 "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
set(us_digits10 "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]")
if(NOT "${US_ADMOB_ID}" MATCHES "^ca-app-pub-${us_digits16}~${us_digits10}$")
  message(FATAL_ERROR "US_ADMOB_ID \"${US_ADMOB_ID}\" is not an application identifier (ca-app-pub-<16 digits>~<10 digits>)")
endif()
foreach(unit US_ADMOB_BANNER US_ADMOB_INTERSTITIAL US_ADMOB_REWARD)
  if(unit STREQUAL "US_ADMOB_REWARD" AND "${${unit}}" STREQUAL "")
    continue()
  endif()
  if(NOT "${${unit}}" MATCHES "^ca-app-pub-${us_digits16}/${us_digits10}$")
    message(FATAL_ERROR "${unit} \"${${unit}}\" is not a unit identifier (ca-app-pub-<16 digits>/<10 digits>)")
  endif()
endforeach()
