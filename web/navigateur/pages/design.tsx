// A test page: every display component and the main classes of the style sheet, at desktop size, or inside
// the phone scope with `?tel` (where the fields, figures and table are a desktop screen shown on the phone).
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import '../../src/design/style.css';
import { chargerDomaine, formaterLitres, nombre, numero } from '../../src/domaine';
import {
  Appel,
  AppelSurLaLigne,
  Avancement,
  Carre,
  FilDEtapes,
  Icone,
  Lien,
  Logo,
  Mono,
  N,
  NOMS_D_ICONES,
  Note,
  Pastille,
  Phrase,
  TitreEcran,
  type EtapeDuFil,
} from '../../src/design';

await chargerDomaine();

const ETAPES: EtapeDuFil[] = [
  { cle: 'complet', nom: 'Complété', etat: 'fait' },
  { cle: 'sommier', nom: 'Sommier choisi', etat: 'en-cours' },
  { cle: 'imprime', nom: 'Imprimé', etat: 'a-venir' },
  { cle: 'douane', nom: 'Douane', etat: 'sans-objet' },
  { cle: 'retour', nom: 'Bon de retour', etat: 'manque' },
];

const ETAPES_DETAILLEES: EtapeDuFil[] = [
  { cle: 'charge', nom: 'Chargé', etat: 'fait', detail: '09/11' },
  { cle: 'douane', nom: 'Douane', etat: 'sans-objet' },
  { cle: 'livre', nom: 'Livré', etat: 'en-cours', detail: <N>{formaterLitres(40000)}</N> },
];

function Vitrine({ bureau }: { bureau: boolean }) {
  return (
    <main style={{ display: 'grid', gridTemplateColumns: 'minmax(0, 1fr)', gap: 'var(--esp-9)', padding: 'var(--esp-10)', maxWidth: 1110, margin: '0 auto' }}>
      <section className="card" aria-label="Boutons">
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 'var(--esp-5)', alignItems: 'center' }}>
          <button className="btn p" id="premier-bouton">
            <Icone nom="plus" />
            Nouveau bon de livraison <span className="kb">Ctrl N</span>
          </button>
          <button className="btn">Enregistrer, finir plus tard</button>
          <button className="btn p off">
            Continuer <Icone nom="chevron-droite" />
          </button>
          <button className="btn p lg">Se connecter</button>
          <button className="btn sm">Petit</button>
          <button className="btn d">Annuler le bon de livraison</button>
        </div>
      </section>

      <section className="card" aria-label="En-têtes">
        <div style={{ display: 'flex', gap: 'var(--esp-8)', alignItems: 'center' }}>
          <Logo />
          <Logo taille={44} />
          <TitreEcran titre="Bons de livraison" introduction="Les bons imprimés et ceux qui attendent leur sommier." />
        </div>
        <p style={{ marginTop: 'var(--esp-6)' }}>
          <Lien vers="/ailleurs" id="lien">
            Aller ailleurs sans recharger
          </Lien>
        </p>
      </section>

      <section className="card" aria-label="États">
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 'var(--esp-4)', alignItems: 'center' }}>
          <Pastille ton="ok" icone="coche">Couvert</Pastille>
          <Pastille ton="pe" icone="camion-route">Chargé, en route</Pastille>
          <Pastille ton="al" icone="horloge">Retour attendu, 10 jours</Pastille>
          <Pastille ton="er" icone="attention">Écart avec la SGP</Pastille>
          <Pastille ton="at">À envoyer</Pastille>
          <span className="pill envoi al">à envoyer</span>
          <Avancement fait={0} />
          <Avancement fait={6} />
          <Avancement fait={12} />
          <Carre ton="al" icone="sommiers" />
          <Carre ton="er" icone="facture" />
          <Carre ton="ok" icone="coche" />
          <Carre ton="pe" icone="camion" />
          <Carre ton="at" icone="document" />
        </div>
        <p style={{ marginTop: 'var(--esp-6)' }} id="phrase">
          <Phrase de={['Le bon ', numero('KVR/26/037'), ' porte ', nombre(formaterLitres(560)), ' d’essence.']} />{' '}
          <N>49 122 740 GNF</N> <Mono>RC 2290 AC</Mono>
        </p>
      </section>

      <section aria-label="Notes" style={{ display: 'grid', gap: 'var(--esp-4)' }}>
        <Note>Aucun sommier n’est choisi d’avance.</Note>
        <Note ton="pe" icone="sommiers">Un bon de livraison par sommier.</Note>
        <Note ton="ok" icone="coche">Le bon est enregistré.</Note>
        <Note ton="al" icone="attention">Le retour tarde.</Note>
        <Note ton="er" icone="alerte">Le bon a été refusé.</Note>
      </section>

      <section className="card" aria-label="Appels">
        <div id="appel-complet">
          <Appel libelle="Appeler le chauffeur" nom="Mamadou Diallo" telephone="655 10 20 30" />
        </div>
        <div id="appel-sans-nom">
          <Appel libelle="Appeler la station" telephone="655-10.20 30" />
        </div>
        <div id="appel-sans-numero">
          <Appel libelle="Appeler le gérant" nom="Fanta Camara" telephone={null} />
        </div>
        <div style={{ display: 'flex', alignItems: 'center', gap: 'var(--esp-4)' }} id="appels-sur-la-ligne">
          <AppelSurLaLigne nom="Mamadou Diallo" telephone="655 10 20 30" />
          <AppelSurLaLigne telephone="622-10-20-30" />
          <AppelSurLaLigne nom="Sans numéro" telephone="pas de numéro" />
        </div>
      </section>

      <FilDEtapes nom="Étapes du bon de livraison" etapes={ETAPES} geste={<button className="btn p">Choisir le sommier</button>} />
      <FilDEtapes nom="Étapes du voyage" etapes={ETAPES_DETAILLEES} />

      <div className={bureau ? 'bureau' : undefined} style={{ display: 'grid', gap: 'var(--esp-9)' }}>
      <section className="card" aria-label="Saisie">
        <div style={{ display: 'grid', gridTemplateColumns: 'repeat(2, minmax(0, 1fr))', gap: 'var(--esp-8)' }}>
          <div className="f">
            <label htmlFor="immat">Immatriculation</label>
            <input id="immat" className="fi m" defaultValue="RC 2290 AC" />
            <div className="help">Reprise du bon de commande</div>
          </div>
          <div className="f">
            <label htmlFor="quantite">Quantité</label>
            <div className="u">
              <input id="quantite" className="fi num err" defaultValue="0" />
              <span>L</span>
            </div>
            <div className="help er">La quantité doit être plus grande que zéro.</div>
          </div>
          <div className="f">
            <label htmlFor="regime">Régime douanier</label>
            <input id="regime" className="fi" defaultValue="Réseau" disabled />
          </div>
          <label className="chk">
            <input type="checkbox" defaultChecked />
            Les 7 exemplaires sont lisibles
          </label>
        </div>
      </section>

      <section className="card bande" aria-label="Chiffres">
        {['Essence', 'Gasoil', 'Pétrole', 'Jet'].map((produit) => (
          <div className="kpi" key={produit}>
            <div className="lbl">{produit}</div>
            <div className="val">45 880 L</div>
            <div className="sub">4 sommiers ouverts</div>
          </div>
        ))}
      </section>

      <section className="card" aria-label="Tableau">
        <table>
          <thead>
            <tr>
              <th>Bon de livraison</th>
              <th>Destination</th>
              <th className="r">Quantité</th>
              <th>État</th>
            </tr>
          </thead>
          <tbody>
            <tr className="ouvrable ouverte" tabIndex={0}>
              <td><Mono>KVR/26/036</Mono></td>
              <td>Siguiri</td>
              <td className="r">40 000 L</td>
              <td><Pastille ton="pe" icone="camion-route">Chargé, en route</Pastille></td>
            </tr>
            <tr className="ouvrable" tabIndex={0}>
              <td><Mono>KVR/26/034</Mono></td>
              <td>Coyah</td>
              <td className="r neg">−560 L</td>
              <td><Pastille ton="al" icone="horloge">Retour attendu, 10 jours</Pastille></td>
            </tr>
          </tbody>
        </table>
      </section>
      </div>

      <section className="card" aria-label="Icônes">
        <ul style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(150px, 1fr))', gap: 'var(--esp-4)', margin: 0, padding: 0, listStyle: 'none' }}>
          {NOMS_D_ICONES.map((nom) => (
            <li key={nom} style={{ display: 'flex', gap: 'var(--esp-4)', alignItems: 'center' }}>
              <Icone nom={nom} />
              <span className="mono" style={{ fontSize: 'var(--texte-s)' }}>{nom}</span>
            </li>
          ))}
        </ul>
        <p style={{ marginTop: 'var(--esp-6)' }}>
          <Icone nom="cloche" titre="Alertes" />
        </p>
      </section>
    </main>
  );
}

const telephone = new URLSearchParams(location.search).has('tel');
createRoot(document.getElementById('racine')!).render(
  <BrowserRouter>
    {telephone ? (
      <div className="tel">
        <Vitrine bureau />
      </div>
    ) : (
      <Vitrine bureau={false} />
    )}
  </BrowserRouter>,
);
