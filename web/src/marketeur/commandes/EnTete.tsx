// The order card's header: the way back to the orders, the order's number or the pill saying the server
// has not numbered it yet, its state, the gestures of its layout, and the line of what the client asked.
import { Icone, Lien, type NomIcone, Pastille, type Ton } from '../../design';
import {
  duProduit,
  type EtatCommande,
  formaterDate,
  formaterLitres,
  type GabaritCommande,
  LIBELLE_ETAT_COMMANDE,
  numeroDeCommande,
} from '../../domaine';
import { Fil } from '../../socle/coques';
import { adresseDeLaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import {
  BON_DE_COMMANDE,
  BONS_DE_COMMANDE,
  LIGNE_DE_TETE,
  MODIFIER,
  NOUVEAU_BON,
  NUMERO_A_VENIR_EN_TITRE,
  PLUSIEURS_BONS,
  SUITE_TRANSPORTEUR,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

const TON_DE_L_ETAT: Record<EtatCommande, { ton: Ton; icone: NomIcone }> = {
  a_traiter: { ton: 'pe', icone: 'horloge' },
  en_partie_servie: { ton: 'al', icone: 'sommiers' },
  servie: { ton: 'ok', icone: 'coche' },
  annulee: { ton: 'er', icone: 'croix' },
};

/** The layout `premier_bon` shows an order icon for an order to handle. */
const iconeDeLEtat = (etat: EtatCommande, gabarit: GabaritCommande): NomIcone =>
  etat === 'a_traiter' && gabarit === 'premier_bon' ? 'bon-commande' : TON_DE_L_ETAT[etat].icone;

export interface ProprietesEnTete {
  fiche: Fiche;
  /** An order to handle that one sommier serves whole offers its note here (layout `demande`). */
  unSeulBon: boolean;
}

export function EnTete({ fiche, unSeulBon }: ProprietesEnTete) {
  const { commande, gabarit, client, destination, transporteur, produit } = fiche;
  const saisieDesCommandes = useSaisie('bons_commande');
  const saisieDesBons = useSaisie('bons_livraison');
  const premierBon = gabarit === 'premier_bon';
  const [numero] = numeroDeCommande([commande.numero], true);
  const nomDuClient = client?.nom ?? '';
  const [avant, apres] = LIGNE_DE_TETE.replace('{date}', formaterDate(commande.recu_le_client))
    .replace('{litres}', formaterLitres(commande.quantite_litres))
    .replace('{du produit}', duProduit([{ produitId: commande.produit_id, nom: produit?.nom ?? null }])[0]!)
    .replace('{destination}', destination?.nom ?? '')
    .split('{client}') as [string, string];

  return (
    <header className="entete-commande">
      <Fil etapes={[{ libelle: BONS_DE_COMMANDE, vers: adresseDeLaListe(M.commandes) }, { libelle: numero! }]} />
      <div className="titre-commande">
        <h1>
          {commande.numero === null ? BON_DE_COMMANDE : `${BON_DE_COMMANDE} ${numeroDeCommande([commande.numero])[0]}`}
        </h1>
        {commande.numero === null && <Pastille ton="pe">{NUMERO_A_VENIR_EN_TITRE}</Pastille>}
        <Pastille ton={TON_DE_L_ETAT[commande.etat].ton} icone={iconeDeLEtat(commande.etat, gabarit)}>
          {LIBELLE_ETAT_COMMANDE[commande.etat]}
        </Pastille>
        {premierBon && <Pastille ton="al">{PLUSIEURS_BONS}</Pastille>}
        <span className="gestes-de-la-commande">
          {premierBon && saisieDesCommandes && (
            <Lien vers={M.commandeModifier(commande.id)} className="btn">
              <Icone nom="crayon" />
              {MODIFIER}
            </Lien>
          )}
          {unSeulBon && saisieDesBons && (
            <Lien vers={M.bonNouveauPour(commande.id)} className="btn p">
              <Icone nom="plus" />
              {NOUVEAU_BON}
            </Lien>
          )}
        </span>
      </div>
      <p className="ligne-de-tete">
        {avant}
        {gabarit === 'demande' && client ? <Lien vers={M.client(client.id)}>{nomDuClient}</Lien> : nomDuClient}
        {apres}
        {transporteur && !premierBon && SUITE_TRANSPORTEUR.replace('{transporteur}', transporteur.nom)}
      </p>
    </header>
  );
}
