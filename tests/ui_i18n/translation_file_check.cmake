# Checks the English translation file against the sources: lupdate run over a copy of it must
# change nothing (every text of the sources is in the file, and no text the sources no longer
# have), and every text must have its English (no unfinished or empty translation).
#   -DLUPDATE=... -DTS_FILE=... -DSOURCES_LIST=... -DOPTIONS=a|b|... -DWORK=folder
string(REPLACE "|" ";" options "${OPTIONS}")
set(copy "${WORK}/kobune_en_check.ts")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCES_LIST}" -ts "${copy}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
file(READ "${TS_FILE}" kept)
file(READ "${copy}" fresh)
if(NOT kept STREQUAL fresh)
  execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "The translation file is not up to date with the sources; build the "
                      "target update_translations and write the new texts' English:\n${difference}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"[^<]*</translation>"
       unfinished "${kept}")
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation></translation>" empty "${kept}")
if(unfinished OR empty)
  list(JOIN unfinished "\n" u)
  list(JOIN empty "\n" e)
  message(FATAL_ERROR "Texts without their English:\n${u}\n${e}")
endif()
message(STATUS "The translation file is up to date and complete.")
