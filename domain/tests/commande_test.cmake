# ambrelune-domaine answers one line per call, the same JSON as the WebAssembly entry point.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/appels.txt"
  "{\"f\":\"lireUneVersion\",\"args\":[\"0.1.1\"]}\n\n{\"f\":\"inconnue\",\"args\":[]}\npas du json\n{\"f\":\"VERSION\"}\n")
execute_process(COMMAND "${COMMANDE}" INPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/appels.txt"
  OUTPUT_VARIABLE sortie RESULT_VARIABLE code)
set(attendu [=[{"ok":true,"valeur":[0,1,1]}
{"ok":false,"erreur":"fonction inconnue : inconnue"}
{"ok":false,"erreur":"un appel s'écrit {\"f\":\"nom\",\"args\":[…]}"}
{"ok":true,"valeur":"0.1.1"}
]=])
if(NOT code EQUAL 0 OR NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "exit ${code}, answered:\n${sortie}\nexpected:\n${attendu}")
endif()
