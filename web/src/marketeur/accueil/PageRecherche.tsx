// The header search's results: the query from the address, computed in the worker over every record of
// the module, by nature, the first few of each with the way to the whole list when it has one.
import { Mono, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { GenreDeResultat, GroupeDeRecherche, RechercheDuMarketeur, ResultatDeRecherche } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { Fil } from '../../socle/coques/Fil';
import {
  EcranVide,
  type Liste,
  PARAMETRE_PERIODE,
  PARAMETRE_RECHERCHE,
  RechercheDeListe,
  useListe,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { lectureDeLaRecherche } from './lectures';
import './accueil.css';

const INDICE = 'Numéro, client ou station';
const NOM_DU_CHAMP = 'Chercher un bon de livraison, un bon de commande, un client, un sommier, un transporteur ou une facture';

const VERS: Record<GenreDeResultat, (id: string) => string> = {
  bon: M.bon,
  commande: M.commande,
  client: M.client,
  sommier: (id) => M.sommiersChoisis({ sommier: id }),
  transporteur: M.transporteur,
  facture_client: M.factureClient,
  facture_transporteur: M.factureTransport,
  facture_recue: M.factureRecue,
};

/** The lists a group's "see all" leads to, with the query; the notes and orders over the whole time. */
const LISTES: Partial<Record<GroupeDeRecherche['cle'], { chemin: string; toutePeriode: boolean }>> = {
  bons: { chemin: M.bons, toutePeriode: true },
  commandes: { chemin: M.commandes, toutePeriode: true },
  clients: { chemin: M.clients, toutePeriode: false },
  transporteurs: { chemin: M.transporteurs, toutePeriode: false },
};

function versLaListe(cle: GroupeDeRecherche['cle'], q: string): string | null {
  const liste = LISTES[cle];
  if (!liste) return null;
  const parametres = new URLSearchParams([[PARAMETRE_RECHERCHE, q]]);
  if (liste.toutePeriode) parametres.set(PARAMETRE_PERIODE, 'tout');
  return `${liste.chemin}?${parametres.toString()}`;
}

export function PageRecherche() {
  const [texte] = useRechercheDansLAdresse();
  const { valeur: resultats } = useLectureSuivie(lectureDeLaRecherche(useAbonne(), texte));
  const liste = useListe(M.recherche);
  return (
    <div className="page-recherche">
      <Fil etapes={[{ libelle: 'Recherche' }]} />
      {resultats && <Resultats resultats={resultats} liste={liste} />}
    </div>
  );
}

function Resultats({ resultats, liste }: { resultats: RechercheDuMarketeur; liste: Liste }) {
  const q = resultats.requete;
  return (
    <>
      <TitreEcran titre={resultats.titre} introduction={resultats.chapeau} />
      <RechercheDeListe indice={INDICE} nom={NOM_DU_CHAMP} />
      {resultats.vide && (
        <section className="card">
          <EcranVide phrase={resultats.vide}>
            <Lien vers={M.bons} className="btn">
              Voir les bons de livraison
            </Lien>
          </EcranVide>
        </section>
      )}
      {resultats.groupes.map((groupe) => (
        <Groupe key={groupe.cle} groupe={groupe} q={q} liste={liste} />
      ))}
    </>
  );
}

function Groupe({ groupe, q, liste }: { groupe: GroupeDeRecherche; q: string; liste: Liste }) {
  const vers = versLaListe(groupe.cle, q);
  return (
    <section className="card groupe-de-recherche" aria-label={groupe.titre}>
      <div className="sh">
        <div>
          <h2>{groupe.titre}</h2>
          <p>{groupe.compte}</p>
        </div>
        {groupe.voirTout && vers && <Lien vers={vers}>{groupe.voirTout}</Lien>}
      </div>
      <ul className="lignes-de-recherche">
        {groupe.lignes.map((ligne) => (
          <LigneDeResultat key={`${ligne.genre}-${ligne.id}`} ligne={ligne} liste={liste} />
        ))}
      </ul>
    </section>
  );
}

function LigneDeResultat({ ligne, liste }: { ligne: ResultatDeRecherche; liste: Liste }) {
  const vers = VERS[ligne.genre](ligne.id);
  const { vers: lien, onClick } = liste.proprietesDeLien(ligne.id, vers);
  return (
    <li {...liste.proprietesDeLigne(ligne.id, vers)}>
      <Lien vers={lien} onClick={onClick}>
        {ligne.mono ? <Mono>{ligne.titre}</Mono> : <strong>{ligne.titre}</strong>}
      </Lien>
      <div className="sous">{ligne.detail}</div>
    </li>
  );
}
