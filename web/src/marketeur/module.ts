// The marketer module as the shells draw it: its menu with counters, search, main gesture, the bell's
// count, account, offline sentences, the describer of its pending writes and phone tabs.
import { formaterJourMois } from '../domaine';
import { useRequete } from '../donnees/lectures';
import { useSansLesRappelees } from '../socle/journal';
import {
  CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
  type DefinitionModule,
  LES_SAISIES_PARTIRONT,
  TOUT_EST_ENVOYE,
} from '../socle/coques';
import { M } from './adresses';
import { decrireSaisieMarketeur } from './decrireSaisie';
import { useAlertesDeLaCoque } from './lectures/alertes';
import { useMenuMarketeur } from './menu';

const SANS_SOMMIER =
  "Sans sommier, aucun bon de livraison ne peut sortir : saisissez d'abord la première réception et ses sommiers.";
const UN_SOMMIER = 'SELECT id FROM sommiers LIMIT 1';

/** Off, with its sentence, once the sommiers are read and there is none. */
function useRaisonEteinte(): string | null {
  const { lignes, pret } = useRequete(UN_SOMMIER);
  return pret && lignes.length === 0 ? SANS_SOMMIER : null;
}

/** The day's alerts less those the person set aside: the same count as the alert list. */
function useNombreAlertes(): number {
  return useSansLesRappelees(useAlertesDeLaCoque()).length;
}

export const MODULE_MARKETEUR: DefinitionModule = {
  cle: 'marketeur',
  nomMenu: 'Menu du marketeur',
  recherche: { indice: 'Chercher…', nom: 'Chercher un bon de livraison, un client, un sommier', vers: M.recherche },
  action: { libelle: 'Nouveau bon de livraison', vers: M.bonNouveau, zone: 'bons_livraison', useRaisonEteinte },
  alertes: { vers: M.alertes },
  compte: { vers: M.compte },
  phraseSansReseau: "Continuez : les bons de livraison s'impriment ; tout partira au retour du réseau.",
  phraseSansReseauHorsEmetteur: LES_SAISIES_PARTIRONT,
  useMenu: useMenuMarketeur,
  useNombreAlertes,
  decrireSaisie: decrireSaisieMarketeur,
  telephone: {
    onglets: [
      { libelle: 'Accueil', icone: 'accueil', vers: M.accueil, exacte: true },
      { libelle: 'Bons de livraison', icone: 'bon-livraison', vers: M.bons, zone: 'bons_livraison' },
      { libelle: 'Sommiers', icone: 'sommiers', vers: M.sommiers, zone: 'sommiers' },
      { libelle: 'Argent', icone: 'reglement', vers: M.argent, zone: 'reglements' },
      { libelle: 'Menu', icone: 'menu', vers: M.menu },
    ],
    sousTitre: (jour) => `Consultation du ${formaterJourMois(jour)}`,
    toutEnvoye: TOUT_EST_ENVOYE,
    phraseSansReseau: CHIFFRES_DE_LA_DERNIERE_MISE_A_JOUR,
    datesDesChiffres: true,
  },
};
