// The bytes of an answer on the wire: its status line and headers, the frame's refusals (JSON with a
// French message), and the chunks of a streamed body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http/echange.h"

namespace ambrelune::serveur {

// The frame's own refusal for a status (a request it could not read, a connection it could not take).
Reponse refusDuCadre(int statut);

// The status line and headers, the answer's own then `autres`: with `taille` a Content-Length (none for
// 204 and 304, which have no body), without it a chunked body.
std::string enteteDeReponse(const Reponse& reponse, std::optional<std::size_t> taille, bool fermer,
                            const EntetesDeReponse& autres);
// One chunk of a streamed body (never empty: an empty chunk ends the body), and the end.
std::string morceau(std::string_view octets);
inline constexpr std::string_view DERNIER_MORCEAU = "0\r\n\r\n";
inline constexpr std::string_view FEU_VERT = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace ambrelune::serveur
