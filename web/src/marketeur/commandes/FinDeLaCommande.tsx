// The end of an order: what was decided (cancelled, or its remainder closed, with the reason), else the
// gesture it still allows, with a reason: cancelling an order no note came from, closing the remainder of
// an order served in part. As a card, or the button alone inside a bar; the gesture needs the entry level.
import { useState } from 'react';
import { Note } from '../../design';
import { type CommandeVue, formaterHeure, formaterJourMois, formaterLitres, jourDeLInstant, numeroDeCommande } from '../../domaine';
import { QuestionAvecMotif } from '../../socle/formulaires';
import { useSaisie } from '../../socle/session';
import { useActionsMarketeur } from '../gestes';
import {
  ANNULE_LE,
  ANNULER_L_EXPLICATION,
  ANNULER_LA_QUESTION,
  ANNULER_LE_BON_DE_COMMANDE,
  CLORE_L_EXPLICATION,
  CLORE_LA_QUESTION,
  CLORE_LE_RESTE,
  CLOS_LE,
  COMMANDE_PAS_ENREGISTREE,
  GARDER_LE_BON_DE_COMMANDE,
  LE_CLIENT_NE_VEUT_PLUS_LE_RESTE,
  LE_CLIENT_RENONCE,
  MOTIF_D_ANNULATION_MANQUANT,
  MOTIF_DE_CLOTURE_MANQUANT,
  SUITE_MOTIF,
} from './textesDeLaFiche';

type Commande = Pick<CommandeVue, 'id' | 'numero' | 'etat' | 'reste' | 'annule_le' | 'annule_motif' | 'clos_le' | 'clos_motif'>;

export interface ProprietesFinDeLaCommande {
  commande: Commande;
  /** `carte`: the sentence with its button; `barre`: the button alone, in the request's bar. */
  en: 'carte' | 'barre';
}

const decision = (modele: string, instant: string, motif: string | null) =>
  modele.replace('{jour/mois}', formaterJourMois(jourDeLInstant(instant))).replace('{heure}', formaterHeure(instant)) +
  (motif ? SUITE_MOTIF.replace('{motif}', motif) : '');

/** What was decided, as a note; null while nothing was. */
export function DecisionSurLaCommande({ commande }: { commande: Commande }) {
  if (commande.annule_le) return <Note ton="er" icone="croix">{decision(ANNULE_LE, commande.annule_le, commande.annule_motif)}</Note>;
  if (commande.clos_le) return <Note icone="info">{decision(CLOS_LE, commande.clos_le, commande.clos_motif)}</Note>;
  return null;
}

export function FinDeLaCommande({ commande, en }: ProprietesFinDeLaCommande) {
  const saisie = useSaisie('bons_commande');
  const actions = useActionsMarketeur();
  const [ouverte, poserOuverte] = useState(false);
  const decidee = commande.annule_le !== null || commande.clos_le !== null;
  if (decidee) return en === 'carte' ? <DecisionSurLaCommande commande={commande} /> : null;
  const annuler = commande.etat === 'a_traiter';
  if (!saisie || !(annuler || commande.etat === 'en_partie_servie')) return null;

  const numero = numeroDeCommande([commande.numero])[0]!;
  const libelle = annuler ? ANNULER_LE_BON_DE_COMMANDE : CLORE_LE_RESTE;
  const bouton = (
    <button type="button" className="btn d" onClick={() => poserOuverte(true)}>
      {libelle}
    </button>
  );
  return (
    <>
      {en === 'carte' ? (
        <section className="card fin-de-la-commande">
          <p>{annuler ? LE_CLIENT_RENONCE : LE_CLIENT_NE_VEUT_PLUS_LE_RESTE}</p>
          {bouton}
        </section>
      ) : (
        bouton
      )}
      {ouverte && (
        <QuestionAvecMotif
          id="fin-de-la-commande"
          titre={(annuler ? ANNULER_LA_QUESTION : CLORE_LA_QUESTION).replace('{commande}', numero)}
          explication={annuler ? ANNULER_L_EXPLICATION : CLORE_L_EXPLICATION.replace('{reste}', formaterLitres(commande.reste))}
          libelleGarder={GARDER_LE_BON_DE_COMMANDE}
          libelleConfirmer={libelle}
          motifManquant={annuler ? MOTIF_D_ANNULATION_MANQUANT : MOTIF_DE_CLOTURE_MANQUANT}
          confirmer={(motif) => (annuler ? actions.annulerCommande(commande.id, motif) : actions.cloreLeReste(commande.id, motif))}
          surFermeture={() => poserOuverte(false)}
          messageDEchec={COMMANDE_PAS_ENREGISTREE}
        />
      )}
    </>
  );
}
