// The reception list, the zone's index: four figures over every supply file, the tabs in the address, and
// the visible files grouped by ship, each row with its papers, sommiers, balance and step. The worker
// computes every figure, group and cell beside the rows; the page receives the list it shows.
import { Fragment } from 'react';
import { Avancement, Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { CelluleDeReception, ChiffreDeReception, LigneDeReception, OngletReceptions } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { EcranVide, useListe } from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { OngletsDeListe, useChoixDeListe } from '../../socle/listes';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { lectureDeLaListeDesReceptions } from './lectures';
import { PastilleEtat } from './PastilleEtat';
import './receptions.css';

const RECEPTIONS = 'Réceptions';
const PHRASE = "Un dossier par demande et par produit, de la demande à la SONAP jusqu'aux sommiers de ses bateaux.";
const SANS_FILTRE: readonly never[] = [];
const ONGLETS: readonly OngletReceptions[] = ['tous', 'en_cours', 'ouverts', 'clos'];
const LIBELLES_DES_ONGLETS: Record<OngletReceptions, string> = {
  tous: 'Tous',
  en_cours: 'En cours',
  ouverts: 'Sommiers ouverts',
  clos: 'Clos',
};
const INCOMPLET = 'Commencé par son bateau : un papier d\'avant n\'est pas saisi.';
const COLONNES = ['Dossier', 'Prétention', 'Validée', 'Garantie', 'Sommiers', 'Solde', 'Étape'] as const;

export function ListeReceptions() {
  const liste = useChoixDeListe(ONGLETS, 'tous', SANS_FILTRE);
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaListeDesReceptions(useAbonne(), liste.choix.onglet, aujourdhui()));
  if (!vue) return null;
  return (
    <div className="liste-marketeur">
      <EnTeteArgent
        fil={RECEPTIONS}
        titre={RECEPTIONS}
        phrase={PHRASE}
        actions={
          <SiSaisie zone="receptions">
            <Lien vers={M.receptionArriveeNouvelle()} className="btn">
              <Icone nom="bateau" />
              Nouvelle arrivée de bateau
            </Lien>
            <Lien vers={M.receptionNouvelle} className="btn p">
              <Icone nom="plus" />
              Nouvelle demande à la SONAP
            </Lien>
          </SiSaisie>
        }
      />
      <div className="card bande chiffres-de-liste">
        {vue.chiffres.map((c) => (
          <Chiffre key={c.libelle} chiffre={c} />
        ))}
      </div>
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="État des dossiers" />
        <div className="table-de-liste">
          <table aria-label="Liste des dossiers de réception" className="table-des-receptions">
            <thead>
              <tr>
                {COLONNES.map((c, rang) => (
                  <th key={c} className={rang === 5 ? 'r' : undefined}>
                    {c}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {vue.groupes.length === 0 ? (
                <tr>
                  <td colSpan={COLONNES.length}>
                    <EcranVide phrase="Aucun dossier dans cet état." />
                  </td>
                </tr>
              ) : (
                vue.groupes.map((groupe) => (
                  <Fragment key={groupe.cle}>
                    <tr>
                      <td className="grp" colSpan={COLONNES.length}>
                        {groupe.titre}
                      </td>
                    </tr>
                    {groupe.lignes.map((ligne) => (
                      <RangeeDeReception key={ligne.id} ligne={ligne} />
                    ))}
                  </Fragment>
                ))
              )}
            </tbody>
          </table>
        </div>
        <div className="pied-de-liste">
          <span>{vue.pied.etapes}</span>
          <span>{vue.pied.conversion}</span>
        </div>
      </section>
    </div>
  );
}

/** Where a figure leads. */
function adresseDu({ vers }: ChiffreDeReception): string | null {
  switch (vers?.ecran) {
    case 'reception':
      return M.reception(vers.id ?? '');
    case 'receptions':
      return M.receptions;
    case 'sommiers':
      return M.sommiers;
    default:
      return null;
  }
}

function Chiffre({ chiffre }: { chiffre: ChiffreDeReception }) {
  const vers = adresseDu(chiffre);
  return (
    <div className="kpi">
      <div className="lbl">{chiffre.libelle}</div>
      <div className="val">{vers ? <Lien vers={vers}>{chiffre.valeur}</Lien> : chiffre.valeur}</div>
      <div className="sub">{chiffre.detail}</div>
    </div>
  );
}

function Cellule({ cellule, mono, className }: { cellule: CelluleDeReception; mono?: boolean; className?: string }) {
  const classes = [className, cellule.gris ? 'nul' : undefined].filter(Boolean).join(' ') || undefined;
  return <td className={classes}>{mono && !cellule.gris ? <Mono>{cellule.texte}</Mono> : cellule.texte}</td>;
}

function RangeeDeReception({ ligne }: { ligne: LigneDeReception }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.receptions);
  const vers = M.reception(ligne.id);
  return (
    <tr {...proprietesDeLigne(ligne.id, vers)}>
      <td>
        <Lien {...proprietesDeLien(ligne.id, vers)}>
          {ligne.nom}
        </Lien>
        {ligne.sous && <div className="sous">{ligne.sous}</div>}
      </td>
      <Cellule cellule={ligne.pretention} />
      <td className={ligne.validee.gris ? 'nul' : undefined}>
        {ligne.validee.texte}
        {ligne.valideeLe && <div className="sous">{ligne.valideeLe}</div>}
      </td>
      <td className={ligne.garantie ? undefined : 'nul'}>
        {ligne.garantie ? <Pastille ton={ligne.garantie.ton}>{ligne.garantie.libelle}</Pastille> : '·'}
      </td>
      <td className={ligne.sommiers.gris ? 'nul' : undefined}>
        {ligne.sommiers.gris ? ligne.sommiers.texte : <Mono>{ligne.sommiers.texte}</Mono>}
        {ligne.recu && <div className="sous">{ligne.recu}</div>}
      </td>
      <Cellule cellule={ligne.solde} className="r" />
      <td>
        <Etape ligne={ligne} />
      </td>
    </tr>
  );
}

function Etape({ ligne }: { ligne: LigneDeReception }) {
  if (ligne.etape === 'incomplet') {
    return (
      <span title={INCOMPLET}>
        <Pastille ton="al" icone="alerte">
          Incomplet
        </Pastille>
      </span>
    );
  }
  if (ligne.etape === 'clos') return <PastilleEtat etat="clos" />;
  return (
    <div className="etape-de-reception">
      <PastilleEtat etat={ligne.etape} />
      <span className="avancement-de-reception">
        <Avancement fait={ligne.franchies} total={6} />
        <span>{ligne.avancement}</span>
      </span>
    </div>
  );
}
