# ambrelune-domaine answers a file of calls (one per line) exactly as a file of answers says.
#   cmake -DCOMMANDE=… -DAPPELS=… -DREPONSES=… -P commande_reponses.cmake
execute_process(COMMAND "${COMMANDE}" INPUT_FILE "${APPELS}" OUTPUT_VARIABLE sortie RESULT_VARIABLE code)
file(READ "${REPONSES}" attendu)
if(NOT code EQUAL 0 OR NOT sortie STREQUAL attendu)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/reponses_obtenues.txt" "${sortie}")
  message(FATAL_ERROR "exit ${code}; the answers differ from ${REPONSES}: see "
                      "${CMAKE_CURRENT_BINARY_DIR}/reponses_obtenues.txt")
endif()
