// What the company already knows of a carrier, proposed on a note without being imposed: its drivers with
// their phones, the phones with their drivers, its plates; and for the company's own transport, the
// fleet records a typed plate or driver name stands for.
import { useMemo } from 'react';
import {
  cleDuChauffeur,
  formaterTelephone,
  immatriculationNormalisee,
  type LigneBonsLivraison,
  type LigneCamions,
  type LigneChauffeurs,
  type LigneTransporteurs,
  suggestionsDuTransporteur,
} from '../../domaine';
import type { OptionDeListe } from '../../design/choix/options';
import { useLigne, useRequete } from '../../donnees/lectures';

const CHAUFFEURS = 'SELECT id, transporteur_id, nom, telephone, actif FROM chauffeurs';
const CAMIONS = 'SELECT id, transporteur_id, immatriculation, actif FROM camions';
const BONS_DU_TRANSPORTEUR =
  'SELECT transporteur_id, annee, numero, chauffeur_nom, chauffeur_telephone, immatriculation FROM bons_livraison WHERE transporteur_id = ?';

export interface SuggestionsDuTransporteur {
  /** Driver names, the known phone as detail and its digits as a search word. */
  chauffeurs: OptionDeListe[];
  /** Phones: the digits as value, formatted as label, the known driver as detail. */
  telephones: OptionDeListe[];
  immatriculations: OptionDeListe[];
  /** The known phone digits of a driver name, or null. */
  telephoneDe(nom: string): string | null;
  /** The known driver of a phone's digits, or null. */
  chauffeurDe(chiffres: string): string | null;
  /** Own transport only: the fleet truck of a plate and the fleet driver of a name. */
  duParc: { camion(immatriculation: string): string | null; chauffeur(nom: string): string | null } | null;
}

const AUCUNE: SuggestionsDuTransporteur = {
  chauffeurs: [],
  telephones: [],
  immatriculations: [],
  telephoneDe: () => null,
  chauffeurDe: () => null,
  duParc: null,
};

export function useSuggestionsDuTransporteur(transporteurId: string | null): SuggestionsDuTransporteur {
  const transporteur = useLigne<LigneTransporteurs>('transporteurs', transporteurId);
  const chauffeurs = useRequete<Pick<LigneChauffeurs, 'id' | 'transporteur_id' | 'nom' | 'telephone' | 'actif'>>(CHAUFFEURS);
  const camions = useRequete<Pick<LigneCamions, 'id' | 'transporteur_id' | 'immatriculation' | 'actif'>>(CAMIONS);
  const bons = useRequete<
    Pick<LigneBonsLivraison, 'transporteur_id' | 'annee' | 'numero' | 'chauffeur_nom' | 'chauffeur_telephone' | 'immatriculation'>
  >(BONS_DU_TRANSPORTEUR, [transporteurId]);
  return useMemo(() => {
    if (!transporteur) return AUCUNE;
    const connus = suggestionsDuTransporteur(transporteur, chauffeurs.lignes, camions.lignes, bons.lignes);
    const cle = (nom: string) => cleDuChauffeur([nom])[0]!;
    const parc = connus.parc;
    return {
      chauffeurs: connus.chauffeurs.map((c) => ({
        valeur: c.nom,
        libelle: c.nom,
        ...(c.telephone === null ? {} : { detail: formaterTelephone(c.telephone), motsCles: c.telephone }),
      })),
      telephones: connus.telephones.map((t) => ({
        valeur: t.telephone,
        libelle: formaterTelephone(t.telephone),
        ...(t.chauffeur === null ? {} : { detail: t.chauffeur }),
      })),
      immatriculations: connus.immatriculations.map((p) => ({ valeur: p, libelle: p })),
      telephoneDe: (nom) => connus.telephoneDe[cle(nom)] ?? null,
      chauffeurDe: (chiffres) => connus.chauffeurDe[chiffres] ?? null,
      duParc:
        parc === null
          ? null
          : {
              camion: (immatriculation) => parc.camions[immatriculationNormalisee(immatriculation)] ?? null,
              chauffeur: (nom) => parc.chauffeurs[cle(nom)] ?? null,
            },
    };
  }, [transporteur, chauffeurs.lignes, camions.lignes, bons.lignes]);
}
