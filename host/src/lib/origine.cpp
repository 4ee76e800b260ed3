/*
 * Serves the web application's files under the host's own scheme and keeps the page inside that
 * origin. A request reaches repondre, which looks its path up in the asset table, decompresses the
 * asset and hands the bytes to WebKit. Navigation goes through decider, which relies on the same
 * origin test as the requests.
 */
#include "origine.h"

#include <webkit2/webkit2.h>

#include <string>

namespace ambrelune::hote {
namespace {

const std::string RACINE = std::string(ORIGINE) + "/";
const std::string OBJETS = "blob:" + RACINE;

void repondre(WebKitURISchemeRequest* requete, gpointer donnees) {
  const auto& ressources = *static_cast<const TableDesRessources*>(donnees);
  const char* adresse = webkit_uri_scheme_request_get_uri(requete);
  const Ressource* ressource = adresse && estDeLaCoque(adresse)
                                   ? ressources.servir(webkit_uri_scheme_request_get_path(requete))
                                   : nullptr;
  // An address outside the origin, a path without an asset and an asset that does not decompress
  // all end in the same error below.
  auto octets = ressource ? decompresser(*ressource) : std::nullopt;
  if (!octets) {
    GError* erreur = g_error_new(WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_FAILED, "%s introuvable", adresse ? adresse : "?");
    webkit_uri_scheme_request_finish_error(requete, erreur);
    g_error_free(erreur);
    return;
  }
  // The bytes must outlive this function, since WebKit may read the stream later. The vector
  // therefore moves to the heap and belongs to the GBytes, whose last release deletes it; the
  // unrefs below only give up this function's own shares.
  auto* tas = new std::vector<std::uint8_t>(std::move(*octets));
  GBytes* contenu = g_bytes_new_with_free_func(tas->data(), tas->size(),
                                               [](gpointer v) { delete static_cast<std::vector<std::uint8_t>*>(v); }, tas);
  GInputStream* flux = g_memory_input_stream_new_from_bytes(contenu);
  WebKitURISchemeResponse* reponse = webkit_uri_scheme_response_new(flux, static_cast<gint64>(g_bytes_get_size(contenu)));
  webkit_uri_scheme_response_set_status(reponse, 200, "OK");
  webkit_uri_scheme_response_set_content_type(reponse, std::string(ressource->type).c_str());
  webkit_uri_scheme_request_finish_with_response(requete, reponse);
  g_object_unref(reponse);
  g_object_unref(flux);
  g_bytes_unref(contenu);
}

// TRUE means the decision was taken here. New windows are refused whatever their address,
// navigations only when navigationPermise says no.
gboolean decider(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* adresse = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!adresse || !navigationPermise(adresse)) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
  }
  // Permitted navigations and other kinds of decision are left to WebKit's default handling.
  return FALSE;
}

GtkWidget* aucuneFenetre(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

bool estDeLaCoque(std::string_view adresse) { return adresse == ORIGINE || adresse.starts_with(RACINE); }

std::string adresseDeLaPage(std::string_view url) {
  constexpr std::string_view INDEX = "index.html";
  if (url.ends_with(INDEX) && (url.size() == INDEX.size() || url[url.size() - INDEX.size() - 1] == '/')) {
    url.remove_suffix(INDEX.size());
  }
  return RACINE + std::string(url);
}

bool navigationPermise(std::string_view adresse) {
  return estDeLaCoque(adresse) || adresse.starts_with(OBJETS) || adresse == "about:blank" || adresse == "about:srcdoc";
}

void servirLesRessources(WebKitWebContext* contexte, const TableDesRessources& ressources) {
  const std::string schema(SCHEMA);
  // WebKit keeps only the table's address. The cast serves the untyped parameter; repondre reads
  // the table as const again.
  webkit_web_context_register_uri_scheme(contexte, schema.c_str(), repondre,
                                         const_cast<TableDesRessources*>(&ressources), nullptr);
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte);
  webkit_security_manager_register_uri_scheme_as_secure(securite, schema.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, schema.c_str());
}

void garderLaPageChezElle(WebKitWebView* vue) {
  g_signal_connect(vue, "decide-policy", G_CALLBACK(decider), nullptr);
  g_signal_connect(vue, "create", G_CALLBACK(aucuneFenetre), nullptr);
}

}  // namespace ambrelune::hote
