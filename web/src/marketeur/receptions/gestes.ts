// The reception zone's seven writes: a request to SONAP, its claim and validation, a proforma, a guarantee
// obtained and handed over, and a ship's arrival with its sommiers. The domain builds each lot; the ids are
// drawn here; a refusal arrives as EcritureRefusee and nothing is written.
import { useMemo } from 'react';
import {
  type BateauAvant,
  type CibleGarantie,
  type CibleProforma,
  lotCreerDemande,
  lotEnregistrerArrivee,
  lotEnregistrerPretention,
  lotEnregistrerProforma,
  lotEnregistrerValidation,
  lotObtenirGarantie,
  lotRemettreGarantie,
  type ProduitDemande,
  type SaisieArrivee,
  type SaisieGarantie,
  type SaisieProforma,
  type SommierAvant,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useBase } from '../../donnees/lectures';
import { contexteEcriture } from '../../socle/session';
import { creerLaLigne, useEcrireLeLot } from '../../socle/ecrireLeLot';

export interface ActionsReceptions {
  /** One file per product, sharing one request; answers their ids in the order of the products. */
  creerDemande(produits: readonly ProduitDemande[], le: string | null): Promise<string[]>;
  enregistrerPretention(dossierId: string, tonnes: number, le: string | null): Promise<void>;
  enregistrerValidation(dossierId: string, tonnes: number, le: string | null): Promise<void>;
  enregistrerProforma(cible: CibleProforma, saisie: SaisieProforma): Promise<void>;
  obtenirGarantie(cible: CibleGarantie, saisie: SaisieGarantie): Promise<void>;
  remettreGarantie(garantieId: string, le: string): Promise<void>;
  /** Throws the arrival check's refusal before anything is written; answers the reception and the sommiers created. */
  enregistrerArrivee(
    saisie: SaisieArrivee,
    avant: Readonly<Record<string, SommierAvant>>,
    bateau: BateauAvant | null,
  ): Promise<{ receptionId: string; crees: string[] }>;
}

const nouveauxIds = (nombre: number): string[] => Array.from({ length: nombre }, () => crypto.randomUUID());

export function useActionsReceptions(): ActionsReceptions {
  const ecrireLeLot = useEcrireLeLot();
  const base = useBase();
  return useMemo(
    () => ({
      async creerDemande(produits, le) {
        const ids = nouveauxIds(produits.length);
        const demandeId = crypto.randomUUID();
        await ecrireLeLot((contexte) => lotCreerDemande(produits, le, contexte, ids, demandeId));
        return ids;
      },
      enregistrerPretention: (dossierId, tonnes, le) => ecrireLeLot(() => lotEnregistrerPretention(dossierId, tonnes, le)),
      enregistrerValidation: (dossierId, tonnes, le) => ecrireLeLot(() => lotEnregistrerValidation(dossierId, tonnes, le)),
      enregistrerProforma: async (cible, saisie) => {
        await creerLaLigne(ecrireLeLot, (contexte, id) => lotEnregistrerProforma(cible, saisie, contexte, id));
      },
      obtenirGarantie: async (cible, saisie) => {
        await creerLaLigne(ecrireLeLot, (contexte, id) => lotObtenirGarantie(cible, saisie, contexte, id));
      },
      remettreGarantie: (garantieId, le) => ecrireLeLot(() => lotRemettreGarantie(garantieId, le)),
      async enregistrerArrivee(saisie, avant, bateau) {
        const lignes = saisie.blocs.reduce((n, bloc) => n + bloc.lignes.length, 0);
        const contexte = contexteEcriture();
        const { refus, lot, receptionId, crees } = lotEnregistrerArrivee(saisie, avant, bateau, contexte, nouveauxIds(lignes + 1));
        if (refus) throw new EcritureRefusee(refus);
        // an arrival read again and left as it was writes nothing
        if (lot.length > 0) await base.ecrire(lot, contexte);
        return { receptionId, crees };
      },
    }),
    [ecrireLeLot, base],
  );
}
