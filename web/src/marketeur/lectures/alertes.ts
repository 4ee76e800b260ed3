// The marketer's alerts of the day, computed on the device from the local rows by the domain: gaps with
// the depot operator, received invoices late or due soon, sales on credit fallen due, low sommiers,
// return slips late and the print calibration. None until the settings row is read (its thresholds
// drive them), nor while a read is missing: a list shown early would miss an alert.
import { useMemo } from 'react';
import { type AlerteMarketeur, alertesMarketeur, type FactureDuRegistre, pourLEcheance } from '../../domaine';
import { aujourdhui } from '../../socle/horloge';
import { useClientsVus } from '../clients/lectures';
import { useBons } from './bons';
import { useFacturesRecuesLues } from './factures';
import { useReglages } from './reglages';
import { useDerniereSituation } from './sgp';
import { useDossiersEnAttente, useSommiers } from './sommiers';

const AUCUNE: never[] = [];

export function useAlertes(): AlerteMarketeur[] {
  const { reglages, pret: reglagesLus } = useReglages();
  const sommiers = useSommiers();
  const situation = useDerniereSituation();
  const factures = useFacturesRecuesLues();
  const bons = useBons();
  const dossiers = useDossiersEnAttente();
  const clients = useClientsVus();
  const pret =
    reglagesLus && sommiers.pret && situation.pret && factures.pret && bons.pret && dossiers.pret && clients.pret;
  const jour = aujourdhui();
  return useMemo(() => {
    if (!pret || !reglages) return AUCUNE;
    // A stored payment's mode is one the payment rule accepted.
    const echeances = pourLEcheance(factures.factures as readonly FactureDuRegistre[]);
    return alertesMarketeur({
      aujourdhui: jour,
      seuils: reglages,
      sommiers: sommiers.sommiers,
      situation: situation.lignes,
      facturesRecues: factures.factures.map((f, rang) => ({
        id: f.id,
        emetteur: f.emetteur,
        numero: f.numero,
        montant: f.montant,
        datee_du: f.datee_du,
        delai_jours: f.delai_jours,
        reste: echeances[rang]!.reste,
      })),
      bons: bons.bons,
      credits: clients.credits,
      dossiersEnAttente: dossiers.dossiers,
      impressionReglee: Boolean(reglages.gabarit_regle_le),
    });
  }, [pret, reglages, jour, sommiers.sommiers, situation.lignes, factures.factures, bons.bons, clients.credits, dossiers.dossiers]);
}
