// Step 3 of the note path: the preview of the mentions on the form and, on the issuing desk, the
// printer's readiness and the print. Elsewhere the step only verifies the prepared note, which the
// issuing desk numbers and prints later. The readiness is advisory: it never blocks a print.
import { Link, Navigate, useNavigate, useParams } from 'react-router';
import { Icone, Pastille } from '../../design';
import { calageEnMots, decalagesDe, type LigneReglagesMarketeur, liasseVierge, papierDeLaLiasse } from '../../domaine';
import { useBandeauSansReseau } from '../../socle/coques';
import { useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { useReglages } from '../lectures';
import { Apercu } from './Apercu';
import { type ImpressionDuBon, useImpressionDuBon, useImprimerAuClavier } from './imprimerLeBon';
import { useImpressionPreparee, useVueDuBon } from './lecturesDesEtapes';
import { EnTeteBon } from './EnTeteBon';
import { type Brouillon, useBrouillon } from './useBrouillon';
import { horsParcours } from './horsParcours';
import './choixEtImpression.css';

const BANDEAU_EMETTEUR = "L'imprimante est branchée à ce poste : le bon de livraison s'imprime quand même et partira plus tard.";
const BANDEAU_AILLEURS =
  "L'imprimante est branchée au poste du bureau : le bon de livraison partira quand le réseau reviendra, puis le poste l'imprimera.";
const APERCU = 'Aperçu des mentions sur la liasse';
const ABC = 'ABC';
const AJOUTE = "ce que l'imprimante ajoute";
const DEJA_IMPRIME = 'déjà imprimé sur la liasse';
const PAS_UN_DESSIN =
  "L'écran ne dessine pas le bon de livraison : il montre où tomberont les mentions dans les cases du formulaire papier. Les signatures restent à la main.";
const PANNEAU = 'Impression du bon de livraison';
const NUMERO = 'Numéro du bon de livraison';
const IMPRIMANTE = 'Imprimante';
const IMPRIMANTE_DE_LA_LIASSE = 'Imprimante de la liasse';
const PRETE = 'Prête';
const ABSENTE = 'Imprimante absente';
const NE_REPOND_PAS = 'Elle ne répond pas ?';
const PAPIER = 'Papier';
const SOMMIER = 'Sommier';
const UN_SEUL = 'un seul par bon de livraison';
const CALAGE = 'Calage';
const REGLER = 'Régler les décalages';
const IMPRIMER = 'Imprimer le bon de livraison';
const CTRL_P = 'Ctrl P';
const PREPARE_ICI = "Préparé ici, le bon de livraison recevra son numéro au poste du bureau, qui l'imprimera.";
const TERMINER = 'Terminer : voir le bon de livraison';
const RETOUR = 'Retour : le sommier';
const PLUS_TARD = 'Enregistrer, finir plus tard';

export function VerifierImprimer() {
  const { id } = useParams();
  const { emetteur } = useSessionOuverte().appareil;
  useBandeauSansReseau(emetteur ? BANDEAU_EMETTEUR : BANDEAU_AILLEURS, false);
  const impression = useImpressionDuBon(id, emetteur);
  const naviguer = useNavigate();
  const imprimer = async () => {
    const issue = await impression.imprimer();
    if (issue === 'imprime') naviguer(M.bon(id!));
    if (issue === 'echec') naviguer(M.bonImprimante(id!));
  };
  useImprimerAuClavier(() => void imprimer());
  const { pret, brouillon } = useBrouillon(id ?? null, null);
  const { reglages, pret: reglagesLus } = useReglages();
  if (!pret || !reglagesLus) return null;
  if (!brouillon || !id) return <Navigate to={M.bons} replace />;
  if (horsParcours(brouillon.bon)) return <Navigate to={M.bon(id)} replace />;
  if (!brouillon.bon.sommier_id) return <Navigate to={M.bonSommier(id)} replace />;
  return <Verification id={id} brouillon={brouillon} reglages={reglages} emetteur={emetteur} impression={impression} imprimer={() => void imprimer()} />;
}

interface ProprietesVerification {
  id: string;
  brouillon: Brouillon;
  reglages: LigneReglagesMarketeur | null;
  emetteur: boolean;
  impression: ImpressionDuBon;
  imprimer(): void;
}

function Verification({ id, brouillon, reglages, emetteur, impression, imprimer }: ProprietesVerification) {
  const vue = useVueDuBon(brouillon.bon);
  const { mentions, imprimante } = useImpressionPreparee(brouillon.bon, emetteur);
  if (!vue) return null;
  const calage = calageEnMots(decalagesDe(reglages));
  return (
    <div className="etape-bon">
      <EnTeteBon etape={3} numero={brouillon.bon.numero === null ? null : brouillon.numeroComplet} bonId={id} reserve={false} phrase={vue.resume} />
      <div className="etape-corps">
        <section className="card" aria-labelledby="apercu-titre">
          <div className="sh">
            <h2 id="apercu-titre">{APERCU}</h2>
            <div className="apercu-legende">
              <span>
                <span className="apercu-ajoute">{ABC}</span> {AJOUTE}
              </span>
              <span>
                <span className="apercu-imprime">{ABC}</span> {DEJA_IMPRIME}
              </span>
            </div>
          </div>
          <Apercu
            mentions={mentions}
            numero={brouillon.numeroComplet}
            enteteNom={reglages?.entete_nom ?? ''}
            enteteSousTitre={reglages?.entete_sous_titre ?? null}
            liasseVierge={liasseVierge(reglages)}
          />
          <p className="help">{PAS_UN_DESSIN}</p>
        </section>
        <aside className="card etape-panneau" aria-labelledby="impression-titre">
          <h2 id="impression-titre">{PANNEAU}</h2>
          <div className="etape-numero">
            <span className="lbl">{NUMERO}</span>
            <span className="val mono">{brouillon.numeroComplet}</span>
          </div>
          <dl className="etape-valeurs">
            {emetteur && (
              <>
                <dt>{IMPRIMANTE}</dt>
                <dd>
                  {reglages?.imprimante_nom ?? IMPRIMANTE_DE_LA_LIASSE}
                  {imprimante === 'prete' && <Pastille ton="ok" icone="coche">{PRETE}</Pastille>}
                  {imprimante === 'absente' && <Pastille ton="er" icone="imprimante-barree">{ABSENTE}</Pastille>}
                  <Link to={M.bonImprimante(id)}>{NE_REPOND_PAS}</Link>
                </dd>
              </>
            )}
            <dt>{PAPIER}</dt>
            <dd>{papierDeLaLiasse(reglages?.exemplaires_liasse ?? null)}</dd>
            <dt>
              {SOMMIER}
              <small>{UN_SEUL}</small>
            </dt>
            <dd>
              {vue.sommier}
              {vue.ilRestera && <small>{vue.ilRestera}</small>}
            </dd>
            <dt>{CALAGE}</dt>
            <dd>
              {calage.map((mots, rang) => (
                <span key={mots} className="etape-ligne">
                  {rang < calage.length - 1 ? `${mots},` : mots}
                </span>
              ))}
              <Link to={M.impression}>{REGLER}</Link>
            </dd>
          </dl>
          {impression.refus && (
            <p className="help er" role="alert">
              {impression.refus}
            </p>
          )}
          {emetteur ? (
            <button type="button" className="btn p lg" disabled={impression.enCours} onClick={imprimer}>
              <Icone nom="imprimante" />
              {IMPRIMER}
              <span className="kb">{CTRL_P}</span>
            </button>
          ) : (
            <>
              <p className="help">{PREPARE_ICI}</p>
              <Link className="btn p" to={M.bon(id)}>
                {TERMINER}
              </Link>
            </>
          )}
        </aside>
      </div>
      <div className="barre-saisie">
        <Link className="btn" to={M.bonSommier(id)}>
          <Icone nom="chevron-gauche" />
          {RETOUR}
        </Link>
        <Link className="btn" to={M.bons}>
          {PLUS_TARD}
        </Link>
      </div>
    </div>
  );
}
