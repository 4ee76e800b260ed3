// A test page for the floating pickers: a searchable select inside a form that leaves on Esc, filter
// menus of seven, six and two choices, and a select near the bottom of the window. What the pickers
// passed on is recorded in `window.essaiChoix.appels`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../src/design/style.css';
import { MenuFiltre } from '../../src/design/choix/MenuFiltre';
import { type ChoixMenu, type OptionDeListe, textesDeLaLigne } from '../../src/design/choix/options';
import { SelectRecherche } from '../../src/design/choix/SelectRecherche';
import { chargerDomaine, filtrerParRecherche } from '../../src/domaine';

declare global {
  interface Window {
    essaiChoix: {
      /** Each call a picker made: its name and what it passed. */
      appels: Array<[string, string | null]>;
      /** How often the form's own Esc ran. */
      sortiesDuFormulaire: number;
      /** How often the form was submitted. */
      soumissions: number;
      /** Milliseconds of one search over `nombre` options, as one keystroke does it. */
      mesurerUneFrappe(nombre: number, requete: string): number;
    };
  }
}

const appels: Array<[string, string | null]> = [];
window.essaiChoix = {
  appels,
  sortiesDuFormulaire: 0,
  soumissions: 0,
  mesurerUneFrappe(nombre, requete) {
    const options = optionsNombreuses(nombre);
    const debut = performance.now();
    filtrerParRecherche(options, requete, textesDeLaLigne);
    return performance.now() - debut;
  },
};

const DEPOTS: OptionDeListe[] = [
  { valeur: 'c1', libelle: 'Kaloum', detail: 'Conakry' },
  { valeur: 'c2', libelle: 'Matoto', detail: 'Conakry' },
  { valeur: 'c3', libelle: 'Dixinn', detail: 'Conakry' },
  { valeur: 'c4', libelle: 'Kindia', detail: 'Basse-Guinée', groupe: 'Intérieur' },
  { valeur: 'c5', libelle: 'Mamou', detail: 'Moyenne-Guinée', groupe: 'Intérieur' },
];

const VILLES = ['Coyah', 'Dubréka', 'Forécariah', 'Kankan', 'Labé', 'Boké', 'Siguiri', 'Nzérékoré', 'Faranah', 'Kissidougou'];
function optionsNombreuses(nombre: number): OptionDeListe[] {
  return Array.from({ length: nombre }, (_, i) => ({
    valeur: `d${i}`,
    libelle: `Station ${VILLES[i % VILLES.length]} ${i}`,
    detail: `Client ${i % 97} · ${VILLES[(i * 7) % VILLES.length]}`,
    motsCles: `code-${i}`,
  }));
}

const choixNommes = (noms: string[]): ChoixMenu[] => noms.map((libelle, i) => ({ valeur: `v${i + 1}`, libelle }));
const CLIENTS = choixNommes(['Total Kaloum', 'Star Oil', 'Shell Matoto', 'Énergie Coyah', 'Bolloré', 'Vivo', 'Sanou']);
const PRODUITS = choixNommes(['Gasoil', 'Essence', 'Pétrole', 'Jet A1', 'Fuel', 'Lubrifiant']);
const ETATS = choixNommes(['Ouvert', 'Fermé']);

function Essai() {
  const [depot, poserDepot] = useState<string | null>('c1');
  const [destination, poserDestination] = useState<string | null>(null);
  const [client, poserClient] = useState<string | null>('v2');
  const [produit, poserProduit] = useState<string | null>(null);
  const [etat, poserEtat] = useState<string | null>(null);
  const noter =
    (nom: string, poser: (v: string | null) => void) =>
    (valeur: string | null): void => {
      appels.push([nom, valeur]);
      poser(valeur);
    };
  return (
    <div style={{ padding: 24 }}>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          window.essaiChoix.soumissions++;
        }}
        onKeyDown={(e) => {
          if (e.key === 'Escape') window.essaiChoix.sortiesDuFormulaire++;
        }}
      >
        <label htmlFor="depot">Dépôt</label>
        <SelectRecherche id="depot" options={DEPOTS} valeur={depot} onChange={noter('depot', poserDepot)} style={{ width: 280 }} />
      </form>
      <div style={{ display: 'flex', gap: 8, marginTop: 16, marginLeft: 120 }}>
        <MenuFiltre libelle="Client" tous="Tous les clients" choix={CLIENTS} valeur={client} onChoisir={noter('client', poserClient)} />
        <MenuFiltre libelle="Produit" tous="Tous les produits" choix={PRODUITS} valeur={produit} onChoisir={noter('produit', poserProduit)} />
        <MenuFiltre libelle="État" tous="Tous les états" recherche choix={ETATS} valeur={etat} onChoisir={noter('etat', poserEtat)} />
      </div>
      <div style={{ position: 'fixed', top: 700, left: 300, display: 'flex', gap: 8 }}>
        <label htmlFor="destination">Destination</label>
        <SelectRecherche
          style={{ width: 320 }}
          id="destination"
          options={optionsNombreuses(30)}
          valeur={destination}
          onChange={noter('destination', poserDestination)}
        />
      </div>
    </div>
  );
}

// The form's leaving on Esc may also listen on the window.
window.addEventListener('keydown', (e) => {
  if (e.key === 'Escape') window.essaiChoix.sortiesDuFormulaire++;
});

await chargerDomaine();
createRoot(document.getElementById('racine')!).render(<Essai />);
