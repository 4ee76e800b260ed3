// "Rentabilité par voyage": what each trip leaves once the driver's pay and allowance and the shortages
// left to the company are taken from the transport invoiced. The tiles, the page's rows grouped by month or
// by truck, the footers and the note come written from the worker, computed beside the trips.
import { Fragment, useState } from 'react';
import { Icone, Mono } from '../../design';
import { Lien } from '../../design/Lien';
import type { EcranDeLaRentabilite, GroupementDeLaRentabilite, LigneDeLaRentabilite, TuileDeRentabilite } from '../../domaine/transport';
import { useLectureSuivie } from '../../donnees/lectures';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { aujourdhui } from '../../socle/horloge';
import { EcranVide, Pages, usePageDemandee } from '../../socle/listes';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { lectureDeLaRentabilite } from './lectures';
import './rentabilite.css';

const TITRE = 'Rentabilité par voyage';
const PHRASE =
  'Ce qui reste de chaque voyage : le transport facturé, moins la prime et le forfait du chauffeur, et les manquants restés à votre charge.';
const CHAQUE_VOYAGE = 'Chaque voyage';
const GROUPEMENTS: readonly { valeur: GroupementDeLaRentabilite; libelle: string }[] = [
  { valeur: 'mois', libelle: 'Mois' },
  { valeur: 'camion', libelle: 'Camion' },
];

export function Rentabilite() {
  const jour = aujourdhui();
  const abonne = useSession().session?.abonne.id ?? null;
  const [groupement, poserGroupement] = useState<GroupementDeLaRentabilite>('mois');
  const { demandee, poser } = usePageDemandee();
  const { valeur: ecran, pret } = useLectureSuivie(lectureDeLaRentabilite(abonne, jour, groupement, demandee));
  return (
    <div className="liste-a-onglets ecran-de-la-rentabilite">
      <EnTeteArgent fil={TITRE} titre={TITRE} phrase={PHRASE} />
      {ecran ? (
        <>
          <Tuiles tuiles={ecran.tuiles} />
          <section className="card" aria-busy={!pret} aria-label={CHAQUE_VOYAGE}>
            <div className="tete-de-la-rentabilite">
              <h2>{CHAQUE_VOYAGE}</h2>
              <div className="grouper-par">
                <span id="grouper-par">Grouper par</span>
                <div className="seg" role="group" aria-labelledby="grouper-par">
                  {GROUPEMENTS.map((g) => (
                    <button
                      key={g.valeur}
                      type="button"
                      aria-pressed={groupement === g.valeur}
                      onClick={() => {
                        poserGroupement(g.valeur);
                        poser(1);
                      }}
                    >
                      {g.libelle}
                    </button>
                  ))}
                </div>
              </div>
            </div>
            {ecran.vide ? <EcranVide phrase={ecran.vide} /> : <TableDeRentabilite ecran={ecran} />}
            <Pages page={ecran.page} pages={ecran.pages} poser={poser} total={ecran.total} nature="voyages" />
            <p className="note-de-liste">{ecran.note}</p>
          </section>
        </>
      ) : (
        <section className="card" aria-busy="true" aria-label={CHAQUE_VOYAGE} />
      )}
    </div>
  );
}

/** A tile's label after its coloured dot, a link when it leads somewhere. */
function Libelle({ libelle, point, vers }: { libelle: string; point: string; vers?: string }) {
  const marque = <span className={`marque-du-chiffre ${point}`} aria-hidden="true" />;
  return (
    <div className="lbl">
      {vers ? (
        <Lien vers={vers}>
          {marque}
          {libelle}
        </Lien>
      ) : (
        <>
          {marque}
          {libelle}
        </>
      )}
    </div>
  );
}

function Tuile({ libelle, tuile, point, vers }: { libelle: string; tuile: TuileDeRentabilite; point: string; vers?: string }) {
  return (
    <div className="kpi">
      <Libelle libelle={libelle} point={point} vers={vers} />
      <div className={tuile.negatif ? 'val neg' : 'val'}>{tuile.valeur}</div>
      {tuile.lignes.map((l) => (
        <div key={l} className="sub">
          {l}
        </div>
      ))}
      <div className="sub">{tuile.sous}</div>
    </div>
  );
}

function Tuiles({ tuiles }: { tuiles: EcranDeLaRentabilite['tuiles'] }) {
  const moins = tuiles.moinsRentable;
  return (
    <div className="card bande chiffres-de-liste">
      <Tuile libelle="Ce qui reste après la prime et le forfait" tuile={tuiles.reste} point="ok" />
      <Tuile libelle="Transport facturé" tuile={tuiles.transport} point="accent" />
      <Tuile libelle="Primes et forfaits des chauffeurs" tuile={tuiles.paie} point="neutre" vers={T.frais} />
      {moins && (
        <Lien vers={T.voyage(moins.id)} className="kpi chiffre-lien">
          <Libelle libelle="Le moins rentable" point={moins.aPerte ? 'er' : 'neutre'} />
          <div className={moins.aPerte ? 'val neg' : 'val'}>{moins.valeur}</div>
          <div className={moins.aPerte ? 'sub neg' : 'sub'}>
            {moins.aPerte && <Icone nom="alerte" />}
            {moins.phrase}
          </div>
        </Lien>
      )}
    </div>
  );
}

function TableDeRentabilite({ ecran }: { ecran: EcranDeLaRentabilite }) {
  return (
    <div className="table-de-liste" tabIndex={0} role="group" aria-label={TITRE}>
      <table aria-label={TITRE}>
        <thead>
          <tr>
            <th>Voyage</th>
            <th>Camion</th>
            <th className="r">Litres</th>
            <th className="r">Transport facturé (GNF)</th>
            <th className="r">Prime et forfait (GNF)</th>
            <th className="r">Manquant à charge (GNF)</th>
            <th className="r">Ce qui reste (GNF)</th>
          </tr>
        </thead>
        <tbody>
          {ecran.groupes.map((g) => (
            <Fragment key={g.cle}>
              <tr>
                <td className="grp" colSpan={7}>
                  {g.titre}
                </td>
              </tr>
              {g.lignes.map((l) => (
                <LigneDuVoyage key={l.id} ligne={l} />
              ))}
            </Fragment>
          ))}
        </tbody>
        <tfoot>
          {ecran.pieds.map((p) => (
            <tr key={p.libelle}>
              <th scope="row" colSpan={2}>
                {p.libelle}
              </th>
              <td className="r">{p.litres}</td>
              <td className="r">{p.transport}</td>
              <td className="r">{p.paie}</td>
              <td className="r">{p.manquant}</td>
              <td className={p.negatif ? 'r neg' : 'r'}>
                <strong>{p.reste}</strong>
              </td>
            </tr>
          ))}
        </tfoot>
      </table>
    </div>
  );
}

function LigneDuVoyage({ ligne }: { ligne: LigneDeLaRentabilite }) {
  return (
    <tr>
      <td>
        <Lien vers={T.voyage(ligne.id)}>
          <Mono>{ligne.numero}</Mono>
        </Lien>
        <div className="sous">{ligne.sousNumero}</div>
      </td>
      <td>
        <Mono>{ligne.camion}</Mono>
        <div className="sous">{ligne.sousCamion}</div>
      </td>
      <td className="r">{ligne.litres}</td>
      <td className="r">{ligne.transport}</td>
      <td className="r">
        {ligne.paie}
        {ligne.sousPaie && <div className="sous">{ligne.sousPaie}</div>}
      </td>
      <td className={ligne.auDepotage ? 'r nul' : 'r'}>
        {ligne.manquant}
        {ligne.sousManquant.map((s) => (
          <div key={s} className="sous">
            {s}
          </div>
        ))}
      </td>
      <td className={ligne.negatif ? 'r neg' : 'r'}>
        <strong>{ligne.reste}</strong>
        {ligne.note && <div className="sous">{ligne.note}</div>}
      </td>
    </tr>
  );
}
