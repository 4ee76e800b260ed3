/*
 * Carries calls from the page to the dispatcher and their answers back. The injected script posts
 * a token, a command name and arguments; recevoir checks where the message comes from, then passes
 * the call on with a pair of callbacks built by repondreA. A command may answer at once or later
 * from another thread, because each answer goes through surLeFilPrincipal before it touches
 * WebKit. The token is drawn once per web view and shared by the script and the Pont record.
 */
#include "pont.h"

#include <sys/random.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "origine.h"
#include "refus_du_pont.h"

namespace ambrelune::hote {
namespace {

constexpr const char* CANAL = "ambrelune";

// A secret of the page's top frame: a frame of another origin cannot read it, so its messages are refused.
std::string jetonAleatoire() {
  unsigned char octets[16];
  // Without a full draw the bridge is not installed at all, rather than with a guessable token.
  if (getrandom(octets, sizeof octets, 0) != static_cast<ssize_t>(sizeof octets)) {
    throw std::runtime_error("aucun aléa n'est disponible pour le pont");
  }
  static constexpr char HEXA[] = "0123456789abcdef";
  std::string jeton;
  for (const unsigned char o : octets) {
    jeton += HEXA[o >> 4];
    jeton += HEXA[o & 15];
  }
  return jeton;
}

// The token is made of hexadecimal digits, so it needs no escaping inside the script's quotes.
// Undefined arguments are sent as null, answers arrive as JSON text to parse, and errors are
// rethrown as plain texts. The property is defined without write access and its object is frozen,
// so page code cannot swap invoke.
std::string scriptDuPont(const std::string& jeton) {
  return R"((() => {
  const canal = window.webkit.messageHandlers.)" + std::string(CANAL) + R"(;
  const jeton = ")" + jeton + R"(";
  const invoke = async (nom, args) => {
    try {
      return JSON.parse(await canal.postMessage({ jeton, nom, args: args === undefined ? null : args }));
    } catch (erreur) {
      throw erreur instanceof Error ? erreur.message : String(erreur);
    }
  };
  Object.defineProperty(window, '__AMBRELUNE_HOTE__', { value: Object.freeze({ invoke }) });
})();)";
}

// The view and the services are borrowed; only the token is owned.
struct Pont {
  WebKitWebView* vue;
  const Services* services;
  std::string jeton;
};

// One call awaiting its answer; released on the main thread, whichever thread drops it last.
struct EnAttente {
  WebKitScriptMessageReply* reponse;
  JSCContext* contexte;
  ~EnAttente() {
    webkit_script_message_reply_unref(reponse);
    g_object_unref(contexte);
  }
};

// Takes its own references to the reply and the context, since the answer may come after recevoir
// has returned. Both callbacks share one EnAttente, and a queued answer holds a share too, so the
// release cannot come before it.
Repondre repondreA(WebKitScriptMessageReply* reponse, JSCContext* contexte) {
  std::shared_ptr<EnAttente> attente(
      new EnAttente{webkit_script_message_reply_ref(reponse), JSC_CONTEXT(g_object_ref(contexte))},
      [](EnAttente* a) { surLeFilPrincipal([a] { delete a; }); });
  return Repondre{
      [attente](const Json& resultat) {
        // The result is turned into text on the calling thread; the queued function does not
        // depend on the caller's Json.
        surLeFilPrincipal([attente, texte = resultat.dump()] {
          JSCValue* valeur = jsc_value_new_string(attente->contexte, texte.c_str());
          webkit_script_message_reply_return_value(attente->reponse, valeur);
          g_object_unref(valeur);
        });
      },
      [attente](const std::string& erreur) {
        surLeFilPrincipal(
            [attente, erreur] { webkit_script_message_reply_return_error_message(attente->reponse, erreur.c_str()); });
      },
  };
}

gboolean recevoir(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reponse, gpointer donnees) {
  const auto& pont = *static_cast<const Pont*>(donnees);
  const Repondre repondre = repondreA(reponse, jsc_value_get_context(message));
  // This is the address of the view's page, not of the frame that sent the message; the token
  // tells frames apart.
  const char* adresse = webkit_web_view_get_uri(pont.vue);
  char* texte = jsc_value_to_json(message, 0);
  const Json appel = Json::parse(texte ? texte : "", nullptr, false);
  g_free(texte);
  const auto texteDe = [&appel](const char* cle) -> std::optional<std::string> {
    const auto trouve = appel.find(cle);
    if (trouve == appel.end() || !trouve->is_string()) return std::nullopt;
    return trouve->get<std::string>();
  };
  // The object test comes before the token is looked up. A missing or mistyped token reads as
  // null, which equals no string.
  if (!adresse || !estDeLaCoque(adresse) || !appel.is_object() || texteDe("jeton") != pont.jeton) {
    repondre.rejeter(std::string(ORIGINE_REFUSEE));
    return TRUE;
  }
  const auto commande = texteDe("nom");
  if (!commande) {
    repondre.rejeter(std::string(APPEL_ILLISIBLE));
    return TRUE;
  }
  const auto arguments = appel.find("args");
  // A true answer means only that the command exists; the command itself then settles the call.
  // Absent arguments are passed as JSON null.
  if (!repartir_les_commandes(*pont.services, *commande, arguments == appel.end() ? Json() : *arguments, repondre)) {
    repondre.rejeter(commandeIntrouvable(*commande));
  }
  return TRUE;
}

}  // namespace

// The main thread is recognised as the one that owns the default main context, so a call made
// before any loop runs is queued as well. The queued copy runs once and is then deleted by the
// source's destroy function.
void surLeFilPrincipal(std::function<void()> f) {
  if (g_main_context_is_owner(g_main_context_default())) return f();
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer donnees) -> gboolean {
        (*static_cast<std::function<void()>*>(donnees))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(f)), [](gpointer donnees) { delete static_cast<std::function<void()>*>(donnees); });
}

void installerLePont(WebKitUserContentManager* contenu, WebKitWebView* vue, const Services& services) {
  auto* pont = new Pont{vue, &services, jetonAleatoire()};  // lives as long as the web view
  // recevoir receives this same pointer, so the record must live as long as messages can arrive.
  g_object_set_data_full(G_OBJECT(vue), "ambrelune-pont", pont, [](gpointer p) { delete static_cast<Pont*>(p); });

  const std::string racine = std::string(ORIGINE) + "/*";
  const char* permises[] = {racine.c_str(), nullptr};
  WebKitUserScript* script = webkit_user_script_new(scriptDuPont(pont->jeton).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, permises, nullptr);
  webkit_user_content_manager_add_script(contenu, script);
  webkit_user_script_unref(script);
  const std::string signal = std::string("script-message-with-reply-received::") + CANAL;
  // Connected before the channel is registered, so that no message can arrive without a receiver.
  // The signal's suffix, the registered name and the script must all use CANAL.
  g_signal_connect(contenu, signal.c_str(), G_CALLBACK(recevoir), pont);
  webkit_user_content_manager_register_script_message_handler_with_reply(contenu, CANAL, nullptr);
}

}  // namespace ambrelune::hote
