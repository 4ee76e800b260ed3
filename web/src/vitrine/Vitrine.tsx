// The design showcase at /design: the tokens, the typefaces and the components as the screens use them,
// over the built-in sample data. Open to all: no session, no local database, no server call.
import { Avancement } from '../design/Avancement';
import { Carre } from '../design/Carre';
import { Mono, N } from '../design/Ecriture';
import { Icone } from '../design/Icone';
import { NOMS_D_ICONES, type NomIcone } from '../design/icones';
import { Logo } from '../design/Logo';
import { Note } from '../design/Note';
import { Pastille } from '../design/Pastille';
import type { Ton } from '../design/ton';
import { formaterDate, formaterFrancs, formaterLitres } from '../domaine';
import { Carte } from './Carte';
import { ChoixDeLaVitrine, SuggestionsDeLaVitrine } from './ChoixDeLaVitrine';
import { ListeDeLaVitrine } from './ListeDeLaVitrine';
import './vitrine.css';

const COULEURS: Array<[string, string[]]> = [
  ['Accent', ['accent', 'accent-fonce', 'accent-clair', 'accent-pale']],
  ['Encres', ['encre', 'encre-2', 'encre-3', 'encre-4', 'ligne-forte']],
  ['Fonds et lignes', ['surface', 'fond', 'gris-1', 'gris-2', 'ligne', 'ligne-2']],
  ['Fait', ['ok', 'ok-texte', 'ok-fond']],
  ['À surveiller', ['alerte', 'alerte-texte', 'alerte-fond']],
  ['Bloquant', ['erreur', 'erreur-texte', 'erreur-fond']],
  ['Neutre', ['neutre-fort', 'neutre-texte']],
];

const TAILLES = ['texte-xs', 'texte-s', 'texte-m', 'texte', 'texte-l', 'texte-xl', 'titre-s', 'titre-m', 'titre-l'];

const LIVRAISONS: Array<{ numero: string; client: string; destination: string; litres: number; ton: Ton; icone: NomIcone; etat: string }> = [
  { numero: 'KVR/26/036', client: 'Station de Doko', destination: 'Siguiri', litres: 40_000, ton: 'pe', icone: 'camion-route', etat: 'Chargé, en route' },
  { numero: 'KVR/26/034', client: 'Station de Coyah Carrefour', destination: 'Coyah', litres: 38_000, ton: 'al', icone: 'horloge', etat: 'Retour attendu, 10 jours' },
];

/** The icons of the mock-ups; `menu`, the phone's own, is not one of them. */
const ICONES_DES_MAQUETTES = NOMS_D_ICONES.filter((nom) => nom !== 'menu');

export function Vitrine() {
  return (
    <main className="vitrine">
      <header className="vitrine-tete">
        <Logo taille={44} />
        <div>
          <h1>{"Le design system d'Ambrelune"}</h1>
          <p>{"Les jetons et les composants tirés des maquettes. Les écrans n'emploient rien d'autre."}</p>
        </div>
      </header>

      <Carte titre="Couleurs" sousTitre="jetons.css : aucune couleur n'est écrite en dur dans un écran">
        <div className="vitrine-couleurs">
          {COULEURS.map(([groupe, jetons]) => (
            <div key={groupe}>
              <h3>{groupe}</h3>
              {jetons.map((jeton) => (
                <div className="vitrine-jeton" key={jeton}>
                  <span className="vitrine-pastille" style={{ background: `var(--${jeton})` }} />
                  <Mono>{`--${jeton}`}</Mono>
                </div>
              ))}
            </div>
          ))}
        </div>
      </Carte>

      <Carte titre="Écriture" sousTitre="Inter pour le texte, Geist Mono pour les numéros ; polices embarquées, rien chez un tiers">
        <div className="vitrine-tailles">
          {TAILLES.map((taille) => (
            <div key={taille}>
              <Mono className="vitrine-petit">{taille}</Mono>
              <span style={{ fontSize: `var(--${taille})`, fontWeight: taille.startsWith('titre') ? 600 : undefined }}>
                {"Bon de livraison KVR/26/037, 560 L d'essence"}
              </span>
            </div>
          ))}
        </div>
        <p className="vitrine-ligne">
          {'Un nombre : '}
          <N>{formaterFrancs(49_122_740)}</N>
        </p>
        <p className="vitrine-ligne">
          {'Un numéro : '}
          <Mono>KVR/26/037</Mono>
        </p>
        <p className="vitrine-ligne">
          {'Une touche : '}
          <span className="kb">{'Ctrl N'}</span>
        </p>
      </Carte>

      <Carte titre="Boutons" sousTitre="Un seul bouton principal par écran">
        <div className="vitrine-rangee">
          <button type="button" className="btn p">
            <Icone nom="plus" />
            {'Nouveau bon de livraison'} <span className="kb">{'Ctrl N'}</span>
          </button>
          <button type="button" className="btn">
            {'Enregistrer, finir plus tard'}
          </button>
          <button type="button" className="btn p off" disabled>
            {'Continuer'} <Icone nom="chevron-droite" />
          </button>
          <button type="button" className="btn p lg">
            {'Se connecter'}
          </button>
          <button type="button" className="btn d">
            {'Annuler le bon de livraison'}
          </button>
        </div>
      </Carte>

      <Carte titre="États" sousTitre="Jamais la couleur seule : toujours un mot, souvent une icône">
        <div className="vitrine-rangee">
          <Pastille ton="ok" icone="coche">{'Couvert'}</Pastille>
          <Pastille ton="pe" icone="camion-route">{'Chargé, en route'}</Pastille>
          <Pastille ton="al" icone="horloge">{'Retour attendu, 10 jours'}</Pastille>
          <Pastille ton="er" icone="attention">{'Écart avec la SGP'}</Pastille>
          <Pastille ton="at" icone="horloge">{'À envoyer'}</Pastille>
          <span className="vitrine-etiquette">{'repris'}</span>
          <span className="c">{'4'}</span>
        </div>
        <div className="vitrine-rangee">
          <Avancement fait={6} />
          <Carre ton="al" icone="sommiers" />
          <Carre ton="er" icone="facture" />
          <Carre ton="ok" icone="coche" />
          <span className="net ok">
            <Icone nom="reseau" />
            {'En ligne · tout est envoyé'}
          </span>
          <span className="net at">
            <Icone nom="sans-reseau" />
            {'Sans réseau · 3 à envoyer'}
          </span>
        </div>
      </Carte>

      <Carte titre="Saisie" sousTitre="Le libellé au-dessus, l'aide ou l'erreur en dessous, dans les mots du métier">
        <div className="vitrine-grille">
          <div className="f">
            <label htmlFor="vitrine-date">{'Date du bon de livraison'}</label>
            <input id="vitrine-date" className="fi n" data-date defaultValue={formaterDate('2026-11-09')} />
          </div>
          <div className="f">
            <label htmlFor="vitrine-immatriculation">{'Immatriculation'}</label>
            <input id="vitrine-immatriculation" className="fi m" defaultValue="RC 2290 AC" />
            <div className="help">{'Reprise du bon de commande'}</div>
          </div>
          <div className="f">
            <label htmlFor="vitrine-quantite">{'Quantité'}</label>
            <div className="u">
              <input id="vitrine-quantite" className="fi num err" inputMode="numeric" defaultValue="0" aria-invalid />
              <span>L</span>
            </div>
            <div className="help er">{'La quantité doit être plus grande que zéro.'}</div>
          </div>
          <div className="f">
            <label htmlFor="vitrine-regime">{'Régime douanier'}</label>
            <input id="vitrine-regime" className="fi" defaultValue="Réseau" disabled />
            <div className="help">{"Seul régime pour l'instant"}</div>
          </div>
          <label className="chk">
            <input type="checkbox" defaultChecked />
            {'Les 7 exemplaires sont lisibles'}
          </label>
          <label className="chk">
            <input type="checkbox" />
            {'La case Marketeur est signée et tamponnée'}
          </label>
        </div>
      </Carte>

      <ChoixDeLaVitrine />
      <SuggestionsDeLaVitrine />
      <ListeDeLaVitrine />

      <Carte titre="Cartes et chiffres">
        <div className="vitrine-grille">
          <div className="card kpi">
            <div className="lbl">{'Essence disponible'}</div>
            <div className="val">{formaterLitres(45_880)}</div>
            <div className="sub">{'4 sommiers ouverts'}</div>
          </div>
          <div className="card kpi">
            <div className="lbl">{'Gasoil disponible'}</div>
            <div className="val">{formaterLitres(461)}</div>
            <div className="sub">
              <Pastille ton="al" icone="attention">{'Bas'}</Pastille>
            </div>
          </div>
        </div>
        <div className="vitrine-notes">
          <Note>{"Aucun sommier n'est choisi d'avance. C'est vous qui choisissez ; la SGP débite le sommier écrit sur le bon de livraison."}</Note>
          <Note ton="pe" icone="sommiers">{"Un bon de commande plus grand que le solde d'un sommier donne un bon de livraison par sommier."}</Note>
        </div>
      </Carte>

      <Carte titre="Étapes">
        <ol className="stp" aria-label="Étapes du bon de livraison">
          <li className="fait">
            <span className="cle">
              <Icone nom="coche" />
            </span>
            {'Compléter le bon de livraison'}
          </li>
          <li className="on" aria-current="step">
            <span className="cle">2</span>
            {'Choisir le sommier'}
          </li>
          <li>
            <span className="cle">3</span>
            {'Vérifier et imprimer'}
          </li>
        </ol>
      </Carte>

      <Carte titre="Tableau">
        {/* Scrolled sideways by keyboard too: the region takes the focus. */}
        <div className="vitrine-tableau" tabIndex={0} role="group" aria-label="Tableau">
        <table>
          <thead>
            <tr>
              <th>{'Bon de livraison'}</th>
              <th>{'Destination'}</th>
              <th className="r">{'Quantité'}</th>
              <th>{'État'}</th>
            </tr>
          </thead>
          <tbody>
            {LIVRAISONS.map(({ numero, client, destination, litres, ton, icone, etat }) => (
              <tr key={numero}>
                <td>
                  <Mono>{numero}</Mono>
                  <div className="vitrine-sous-ligne">{client}</div>
                </td>
                <td>{destination}</td>
                <td className="r">
                  <N>{formaterLitres(litres)}</N>
                </td>
                <td>
                  <Pastille ton={ton} icone={icone}>
                    {etat}
                  </Pastille>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
        </div>
      </Carte>

      <Carte titre="Icônes" sousTitre={'{n} icônes au trait, relevées dans les maquettes'.replace('{n}', String(ICONES_DES_MAQUETTES.length))}>
        <ul className="vitrine-icones">
          {ICONES_DES_MAQUETTES.map((nom) => (
            <li key={nom}>
              <Icone nom={nom} />
              <Mono className="vitrine-petit">{nom}</Mono>
            </li>
          ))}
        </ul>
      </Carte>
    </main>
  );
}
