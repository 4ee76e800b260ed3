// One call across the bridge, as the WebAssembly entry points and the command line make it: a function
// name and the JSON text of its arguments in, the JSON text of the answer out:
//   {"ok":true,"valeur":…}  or, for a programming error, {"ok":false,"erreur":"message"}.
// Never throws: a bad name, unreadable arguments or an exception inside the function are answers.
#pragma once

#include <string>
#include <string_view>

#include "pont/registre.h"
#include "socle/json.h"

namespace ambrelune::pont {

Json appeler(std::string_view nom, const Json& arguments);
std::string appelerEnTexte(std::string_view nom, std::string_view argumentsEnJson);
// The same, through another registry than the domain's (the worker's database module has its own).
std::string appelerEnTexte(const Registre& registre, std::string_view nom, std::string_view argumentsEnJson);

// The same, with bytes handed in and perhaps back (see Octets in registre.h). A function that takes no
// bytes ignores them; called without bytes, one that takes bytes reads none.
std::string appelerAvecOctets(std::string_view nom, std::string_view argumentsEnJson, Octets& octets);

// The answer as one line of text; invalid UTF-8 inside strings is replaced, never thrown.
std::string enTexte(const Json& reponse);

}  // namespace ambrelune::pont
