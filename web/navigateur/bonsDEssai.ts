// How the note card tests prepare their notes through the marketer's gestures, over the records of
// `fichesDuBon`: an order and its note drawn on the product's sommier, completed with the company's own
// carrier's truck and driver, printed if asked, and its steps ticked in order up to one.
import type { Ligne } from '../src/domaine';

export type Produit = 'essence' | 'gasoil';

export interface FichesDesBons {
  client: string;
  station: string;
  camion: string;
  chauffeur: string;
  sommiers: Record<Produit, { id: string }>;
  destination: Ligne;
  transporteur: Ligne;
}

/** `geste`: one of the marketer's gestures run in the page; `bon`: a note's row as the page's database holds it. */
export function bonsDEssai(geste: (nom: string, ...args: unknown[]) => Promise<unknown>, bon: (id: string) => Promise<Ligne>, f: FichesDesBons) {
  /** A note of `litres` from an order of `commandees`, completed. */
  async function bonComplete(produit: Produit, litres: number, commandees = litres): Promise<string> {
    const commande = await geste('creerCommande', {
      recu_le_client: '2026-11-09', client_id: f.client, station_id: f.station, produit_id: produit, quantite_litres: commandees,
      destination_id: f.destination.id, transporteur_id: null, proprietaire_gerant: null, telephone: null,
    });
    const note = (await geste('creerBon', commande, { sommierId: f.sommiers[produit].id, quantiteLitres: litres })) as string;
    await geste('completerBon', note, {
      transporteur_id: f.transporteur.id, transporteur_nom: f.transporteur.nom, camion_id: f.camion, immatriculation: 'RC 4521 AE',
      chauffeur_id: f.chauffeur, chauffeur_nom: 'Mamadou Diallo', chauffeur_telephone: '622 12 34 56',
    });
    return note;
  }

  return {
    bonComplete,
    /** The same, printed. */
    async bonImprime(produit: Produit, litres: number, commandees = litres): Promise<string> {
      const note = await bonComplete(produit, litres, commandees);
      await geste('imprimerBon', note);
      return note;
    },
    /** Ticks the note's steps up to `derniere` (a step's column), in order; "Livré et signé" needs its arrival first. */
    async cocherJusqua(note: string, derniere: string): Promise<void> {
      const colonnes = ['edite_signe_le', 'douane_le', 'declaration_sgp_le', 'liquidation_le', 'sortie_ecor_le', 'charge_le', 'livre_signe_le'];
      for (const colonne of colonnes) {
        if (colonne === 'sortie_ecor_le' && (await bon(note)).produit_id === 'gasoil') continue;
        await geste('cocherEtape', note, colonne);
        if (colonne === derniere) return;
      }
    },
  };
}
