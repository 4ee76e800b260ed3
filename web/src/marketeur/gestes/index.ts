// `useActionsMarketeur()`: the marketer's write gestures on purchase orders and delivery notes, for the
// order form and card, the note path and card, the print screens and the phone views. Each reads what it
// needs from the local database, builds one lot (printing writes up to three) and hands it to `ecrire`
// with the session's write context; a refusal reaches the caller as EcritureRefusee. None waits for the
// network.
import { useMemo } from 'react';
import type { CleEtape } from '../../domaine';
import type { BaseLocale } from '../../donnees/baseLocale';
import { useBase } from '../../donnees/lectures';
import { contexteEcriture } from '../../socle/session';
import { type Arrivee, type ChoixDuBon, changementDuBon, lotCocherEtape, lotCreerBon, lotEnregistrerArrivee, type SaisieBon } from './bons';
import { lotAnnulerCommande, lotCloreLeReste, lotCreerCommande, lotModifierCommande, type SaisieCommande } from './commandes';
import { imprimerBon, imprimerEssai, reimprimerBon } from './impression';

export type { Arrivee, ChoixDuBon, SaisieBon } from './bons';
export type { SaisieCommande } from './commandes';
export { type Impression, preparerImpression } from './impression';
export { ecrituresDuVoyageNe } from './voyageNe';
export { BON_INTROUVABLE, COMMANDE_INTROUVABLE, FICHE_OU_REFERENTIEL_MANQUANT } from './textes';

type ColonneEtape = `${CleEtape}_le`;

export interface ActionsMarketeur {
  /** The new order's id. */
  creerCommande(saisie: SaisieCommande): Promise<string>;
  modifierCommande(id: string, champs: Partial<SaisieCommande>): Promise<void>;
  annulerCommande(id: string, motif: string): Promise<void>;
  cloreLeReste(id: string, motif: string): Promise<void>;
  /** The new note's id. */
  creerBon(commandeId: string, choix?: ChoixDuBon): Promise<string>;
  completerBon(id: string, saisie: SaisieBon): Promise<void>;
  imprimerBon(id: string): Promise<void>;
  reimprimerBon(id: string, motif: string): Promise<void>;
  imprimerEssai(): Promise<void>;
  cocherEtape(id: string, etape: ColonneEtape): Promise<void>;
  decocherEtape(id: string, etape: ColonneEtape): Promise<void>;
  enregistrerArrivee(id: string, arrivee: Arrivee): Promise<void>;
  annulerBon(id: string): Promise<void>;
}

export function actionsMarketeur(base: BaseLocale): ActionsMarketeur {
  const ecrire = async (ecritures: Parameters<BaseLocale['ecrire']>[0]) => {
    await base.ecrire(ecritures, contexteEcriture());
  };
  return {
    async creerCommande(saisie) {
      const id = crypto.randomUUID();
      await ecrire(lotCreerCommande(id, saisie, contexteEcriture()));
      return id;
    },
    modifierCommande: (id, champs) => ecrire(lotModifierCommande(id, champs)),
    annulerCommande: (id, motif) => ecrire(lotAnnulerCommande(id, motif, contexteEcriture())),
    cloreLeReste: (id, motif) => ecrire(lotCloreLeReste(id, motif, contexteEcriture())),
    async creerBon(commandeId, choix = {}) {
      const id = crypto.randomUUID();
      const contexte = contexteEcriture();
      await base.ecrire(await lotCreerBon(base, id, commandeId, choix, contexte), contexte);
      return id;
    },
    completerBon: (id, saisie) => ecrire(changementDuBon(id, saisie)),
    imprimerBon: (id) => imprimerBon(base, id),
    reimprimerBon: (id, motif) => reimprimerBon(base, id, motif),
    imprimerEssai: () => imprimerEssai(base, contexteEcriture().abonneId),
    async cocherEtape(id, etape) {
      const contexte = contexteEcriture();
      await base.ecrire(await lotCocherEtape(base, id, etape, contexte), contexte);
    },
    decocherEtape: (id, etape) => ecrire(changementDuBon(id, { [etape]: null })),
    enregistrerArrivee: (id, arrivee) => ecrire(lotEnregistrerArrivee(id, arrivee, contexteEcriture())),
    annulerBon: (id) => ecrire(changementDuBon(id, { annule_le: contexteEcriture().maintenant })),
  };
}

export function useActionsMarketeur(): ActionsMarketeur {
  const base = useBase();
  return useMemo(() => actionsMarketeur(base), [base]);
}
