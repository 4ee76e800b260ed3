// A purchase order, new or changed: the client's request (when, who, what, how much, where) and, when
// known, its carrier, with beside it what the order will say and how it will be served. Opened from
// "Corriger", it is filled with the refused entry; saving the correction closes the refusal. A new order
// may land on its first delivery note at once.
import { type FormEvent, useMemo, useState } from 'react';
import { Link, useNavigate, useParams, useSearchParams } from 'react-router';
import { Icone, Note, TitreEcran } from '../../design';
import { chapoDeLaCommande, type CommandeVue, confirmationDeLaCommande, duProduit, numeroDeCommande } from '../../domaine';
import { Fil } from '../../socle/coques';
import { RaisonDuRefus, type SaisieRefusee, useSaisieRefusee } from '../../socle/envois';
import { avecConfirmation, useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { useCommande } from '../lectures';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { StationEnDialogue } from '../clients';
import { AvantDEnregistrer } from './AvantDEnregistrer';
import { ChampsDeLaCommande } from './ChampsDeLaCommande';
import { type ListesDuFormulaire, useGrilleDuFormulaire, useListesDuFormulaire } from './lectures';
import {
  BONS_DE_COMMANDE,
  EN_COURS_DE_SAISIE,
  ENREGISTRER_ET_CREER_LE_BON,
  ENREGISTRER_LE_BON_DE_COMMANDE,
  ENREGISTRER_LES_CHANGEMENTS,
  INTROUVABLE,
  MODIFICATION,
  MODIFIER,
  NOUVEAU_BON_DE_COMMANDE,
  NOUVEAU_BON_DE_LIVRAISON,
  MODIFIER_LE_BON_DE_COMMANDE,
  VOIR_LES_COMMANDES,
} from './textes';
import { avecLesParametres, useSaisieCommande, valeurDeLaCommande, type ValeurCommande } from './useSaisieCommande';
import './commandes.css';

export function FormulaireCommande() {
  const { id = null } = useParams();
  const [parametres] = useSearchParams();
  const correction = useSaisieRefusee();
  const listes = useListesDuFormulaire();
  const lue = useCommande(id);
  if (!correction.pret || !listes.pret || lue === undefined) return null;
  const commande = id === null ? null : lue;
  if (commande === null && id !== null) {
    return (
      <div className="formulaire-commande">
        <TitreEcran titre={MODIFIER_LE_BON_DE_COMMANDE} />
        <Note>
          {INTROUVABLE} <Link to={M.commandes}>{VOIR_LES_COMMANDES}</Link>
        </Note>
      </div>
    );
  }
  const refusee = correction.saisie?.lignes('bons_commande')[0] ?? {};
  let depart = valeurDeLaCommande({ ...commande, ...refusee });
  if (!commande && !correction.saisie) depart = avecLesParametres(depart, parametres, listes);
  return (
    <Saisie
      key={`${id ?? ''}:${correction.cle ?? ''}`}
      commande={commande}
      depart={depart}
      listes={listes}
      correction={correction.saisie}
    />
  );
}

interface ProprietesSaisie {
  commande: CommandeVue | null;
  depart: ValeurCommande;
  listes: ListesDuFormulaire;
  /** The refused entry being corrected: its reason stands at the head. */
  correction: SaisieRefusee | null;
}

function Saisie({ commande, depart, listes, correction }: ProprietesSaisie) {
  const naviguer = useNavigate();
  const saisie = useSaisieCommande(commande, depart, listes);
  const [dialogue, poserDialogue] = useState(false);
  const { valeur } = saisie;
  const grille = useGrilleDuFormulaire(valeur.produitId);
  const sortie = commande ? M.commande(commande.id) : M.commandes;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });
  const client = listes.clients.get(valeur.clientId) ?? null;
  const station = (listes.stationsParClient.get(valeur.clientId) ?? []).find((s) => s.id === valeur.stationId) ?? null;
  const produit = listes.produits.find((p) => p.id === valeur.produitId);
  const du = useMemo(() => duProduit([{ produitId: valeur.produitId, nom: produit?.nom ?? null }])[0]!, [valeur.produitId, produit]);

  const enregistrer = (puisLeBon: boolean) =>
    saisie.enregistrer(async (id, ecrite) => {
      try {
        await correction?.clore();
      } catch {
        // The refusal stays listed on "À envoyer et refusés", where "Rien à corriger" closes it.
      }
      const phrase = confirmationDeLaCommande(commande !== null, ecrite.quantite_litres, du, client?.nom ?? '');
      if (commande) naviguer(M.commande(id), { state: avecConfirmation({ phrase }) });
      else if (puisLeBon) naviguer(M.bonNouveauPour(id), { state: avecConfirmation({ phrase }) });
      else naviguer(M.commande(id), { state: avecConfirmation({ phrase, suite: { libelle: NOUVEAU_BON_DE_LIVRAISON, vers: M.bonNouveauPour(id) } }) });
    });
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    enregistrer(false);
  };

  const numero = commande ? numeroDeCommande([commande.numero])[0]! : '';
  return (
    <>
    <form ref={formulaire} className="formulaire-commande" onSubmit={soumettre} noValidate>
      {commande ? (
        <EnTeteDuFormulaire
          fil={[
            { libelle: BONS_DE_COMMANDE, vers: M.commandes },
            { libelle: numeroDeCommande([commande.numero], true)[0]!, vers: M.commande(commande.id) },
            { libelle: MODIFIER },
          ]}
          titre={`${MODIFIER_LE_BON_DE_COMMANDE} ${numero}`}
          pastille={MODIFICATION}
          introduction={chapoDeLaCommande(false, commande.bons.filter((b) => !b.annule_le).length)}
        />
      ) : (
        <EnTeteDuFormulaire
          fil={[{ libelle: BONS_DE_COMMANDE, vers: M.commandes }, { libelle: NOUVEAU_BON_DE_COMMANDE }]}
          titre={NOUVEAU_BON_DE_COMMANDE}
          pastille={EN_COURS_DE_SAISIE}
          introduction={chapoDeLaCommande(true, 0)}
        />
      )}
      {correction && <RaisonDuRefus saisie={correction} />}
      <div className="commande-en-deux">
        <div className="commande-champs">
          <ChampsDeLaCommande
            saisie={saisie}
            listes={listes}
            grille={grille}
            commande={commande}
            nouvelleStation={saisie.figee || !client ? null : () => poserDialogue(true)}
          />
        </div>
        <AvantDEnregistrer
          client={client?.nom ?? null}
          litres={saisie.litres}
          du={du}
          produitId={valeur.produitId}
          station={station}
          destination={grille.destinations.get(valeur.destinationId) ?? null}
          grille={grille}
          enBons={commande?.enBons ?? 0}
        />
      </div>
      <BarreDuFormulaire
        erreur={saisie.erreurGenerale}
        annuler={() => naviguer(sortie)}
        enregistrer={commande ? ENREGISTRER_LES_CHANGEMENTS : ENREGISTRER_LE_BON_DE_COMMANDE}
        enCours={saisie.enCours}
        etat={saisie.barre}
      >
        {!commande && (
          <button type="button" className="btn" disabled={saisie.enCours} onClick={() => enregistrer(true)}>
            <Icone nom="fleche-droite" />
            {ENREGISTRER_ET_CREER_LE_BON}
          </button>
        )}
      </BarreDuFormulaire>
    </form>
      {dialogue && client && (
        <StationEnDialogue
          clientId={client.id}
          clientNom={client.nom}
          surFermeture={() => poserDialogue(false)}
          surEnregistree={(stationId) => {
            poserDialogue(false);
            saisie.attendreLaStation(stationId);
          }}
        />
      )}
    </>
  );
}
