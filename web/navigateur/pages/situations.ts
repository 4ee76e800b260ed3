// A test page that loads the domain and computes the situations of a year of notes as the situations
// screen does, timing each call (the benchmark).
import {
  bonsChiffresDeSituation,
  chargerDomaine,
  moisDeLaPeriode,
  periodeDeLAnnee,
  situationDeLaPeriode,
  ventesParClient,
  type BonDeSituation,
} from '../../src/domaine';

export interface DureesDesSituations {
  chiffres: number;
  situation: number;
  clients: number;
}

declare global {
  interface Window {
    essaiSituations: {
      /** Builds `nombre` notes over 2026, then times the three calls `fois` times. */
      calculer(nombre: number, fois: number): { comptes: number; durees: DureesDesSituations[] };
    };
  }
}

function deuxChiffres(n: number): string {
  return String(n).padStart(2, '0');
}

function bonsDeLAnnee(nombre: number): BonDeSituation[] {
  return Array.from({ length: nombre }, (_, i) => {
    const date_bon = `2026-${deuxChiffres((i % 12) + 1)}-${deuxChiffres((i % 28) + 1)}`;
    return {
      id: `b${i}`,
      annee: 2026,
      numero: i + 1,
      date_bon,
      client_id: `c${i % 200}`,
      client_nom: `Station ${i % 200}`,
      destination_nom: `Destination ${i % 60}`,
      produit_id: i % 3 === 0 ? 'essence' : 'gasoil',
      quantite_litres: 33000,
      prix_vente: 1170000,
      tarif_destination: 6000 + (i % 90000),
      perequation: 55000,
      regime_id: 'r',
      imprime_le: `${date_bon}T08:00:00Z`,
      annule_le: null,
      sommier_code: '4101',
      reglement: 'a_facturer',
      prixDAchat: 1114500,
      charge_le: `${date_bon}T10:00:00Z`,
      livre_signe_le: null,
      retour_recu_le: null,
    };
  });
}

function chronometrer<T>(f: () => T): [T, number] {
  const debut = performance.now();
  const valeur = f();
  return [valeur, performance.now() - debut];
}

await chargerDomaine();
window.essaiSituations = {
  calculer(nombre, fois) {
    const bons = bonsDeLAnnee(nombre);
    const annee = periodeDeLAnnee(2026);
    const durees: DureesDesSituations[] = [];
    let comptes = 0;
    for (let i = 0; i < fois; i++) {
      const [chiffres, dureeChiffres] = chronometrer(() => bonsChiffresDeSituation(bons));
      const mois = moisDeLaPeriode(annee, [...new Set(chiffres.map((b) => b.date_bon.slice(0, 7)))], '2026-12-31');
      const [, dureeSituation] = chronometrer(() => situationDeLaPeriode(chiffres, [], annee, mois, '2026-12-31'));
      const [, dureeClients] = chronometrer(() => ventesParClient(chiffres));
      comptes = chiffres.length;
      durees.push({ chiffres: dureeChiffres, situation: dureeSituation, clients: dureeClients });
    }
    return { comptes, durees };
  },
};
