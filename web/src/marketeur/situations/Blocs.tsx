// The situations' tiles and blocks as the worker wrote them, on the screen and again on the printed sheet
// (`surLaFeuille`: without links, buttons or pages).
import { Fragment } from 'react';
import { Icone, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { EcranDesSituations } from '../../domaine';
import { M } from '../adresses';
import { CumulDePerequation } from './CumulDePerequation';
import { Historique } from './Historique';
import { Chiffre, EnTeteDeSection, LienOuTexte, Tableau } from './pieces';
import { TableDeLaSituation } from './TableDeLaSituation';
import * as T from './textes';

interface ProprietesBlocs {
  ecran: EcranDesSituations;
  /** The history's page chosen; none on the printed sheet. */
  poserPage?: (page: number) => void;
  surLaFeuille?: boolean;
}

const LIENS_DES_TUILES = { charges: M.charges, perequation: M.perequation, sommiers: M.sommiers } as const;

export function Blocs({ ecran, poserPage, surLaFeuille = false }: ProprietesBlocs) {
  const { ventesParClient: clients, ventesParDestination: destinations, situation, encaisse, historique, sommiers } = ecran;
  return (
    <>
      <div className="card bande tuiles-des-situations">
        {ecran.tuiles.map((t) => (
          <div key={t.titre} className="kpi">
            <div className="lbl">{t.lien ? (
                <LienOuTexte vers={LIENS_DES_TUILES[t.lien]} surLaFeuille={surLaFeuille}>
                  {t.titre}
                </LienOuTexte>
              ) : (
                t.titre
              )}</div>
            <div className="val">
              <Chiffre chiffre={t.valeur} /> <span className="unite">{t.unite}</span>
            </div>
            <div className="sub">
              {t.alerte && <Icone nom="attention" />}
              {t.sous}
            </div>
          </div>
        ))}
      </div>

      <h2 className="bloc-des-situations">{T.CE_QUE_VOUS_AVEZ_VENDU}</h2>
      <div className="deux-colonnes-des-situations">
        <section className="card" aria-label={T.VENTES_PAR_CLIENT}>
          <EnTeteDeSection titre={T.VENTES_PAR_CLIENT} sousTitre={clients.sousTitre} surLaFeuille={surLaFeuille} />
          <Tableau nom={T.VENTES_PAR_CLIENT}>
            <thead>
              <tr>
                <th>{T.CLIENT}</th>
                <th className="r">{T.LITRES}</th>
                <th className="r">{T.VENTES}</th>
              </tr>
            </thead>
            <tbody>
              {clients.lignes.map((c) => (
                <tr key={c.id}>
                  <td>
                    <LienOuTexte vers={M.client(c.id)} surLaFeuille={surLaFeuille}>
                      {c.nom}
                    </LienOuTexte>
                    <div className="sous">{c.sous}</div>
                  </td>
                  <td className="r">{c.litres}</td>
                  <td className="r">{c.ventes}</td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <td>{clients.pied.libelle}</td>
                <td className="r">{clients.pied.litres}</td>
                <td className="r">{clients.pied.ventes}</td>
              </tr>
            </tfoot>
          </Tableau>
        </section>
        <section className="card" aria-label={T.VENTES_PAR_DESTINATION}>
          <EnTeteDeSection titre={T.VENTES_PAR_DESTINATION} sousTitre={destinations.sousTitre} surLaFeuille={surLaFeuille} />
          <Tableau nom={T.VENTES_PAR_DESTINATION}>
            <thead>
              <tr>
                <th>{T.DESTINATION}</th>
                <th className="r">{T.LITRES}</th>
                <th className="r">{T.VENTES}</th>
                <th className="r">{T.PEREQUATION}</th>
              </tr>
            </thead>
            <tbody>
              {destinations.zones.map((z) => (
                <Fragment key={z.titre}>
                  <tr>
                    <td className="grp">
                      <Icone nom={z.bonneZone ? 'coche' : 'attention'} />
                      {z.titre}
                      {z.bons}
                    </td>
                    <td className="grp r">{z.litres}</td>
                    <td className="grp" />
                    <td className="grp r">
                      <Chiffre chiffre={z.perequation} />
                    </td>
                  </tr>
                  {z.lignes.map((d) => (
                    <tr key={d.destination}>
                      <td>
                        {d.destination}
                        <div className="sous">{d.tarif}</div>
                      </td>
                      <td className="r">{d.litres}</td>
                      <td className="r">{d.ventes}</td>
                      <td className="r">
                        <Chiffre chiffre={d.perequation} />
                      </td>
                    </tr>
                  ))}
                </Fragment>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <td>{destinations.pied.libelle}</td>
                <td className="r">{destinations.pied.litres}</td>
                <td className="r">{destinations.pied.ventes}</td>
                <td className="r">
                  <Chiffre chiffre={destinations.pied.perequation} />
                </td>
              </tr>
            </tfoot>
          </Tableau>
        </section>
      </div>

      <h2 className="bloc-des-situations">{T.CE_QUE_VOUS_AVEZ_GAGNE}</h2>
      <section className="card" aria-label={situation.titre}>
        <EnTeteDeSection
          titre={situation.titre}
          sousTitre={situation.sousTitre}
          droite={
            <button type="button" className="btn" onClick={() => window.print()}>
              <Icone nom="imprimante" />
              {T.IMPRIMER}
            </button>
          }
          surLaFeuille={surLaFeuille}
        />
        <TableDeLaSituation titre={situation.titre} colonnes={situation.colonnes} pied={situation.pied} />
      </section>

      <h2 className="bloc-des-situations">{T.CE_QU_ON_VOUS_DOIT}</h2>
      <section className="card" aria-label={T.ENCAISSE_ET_DU}>
        <EnTeteDeSection
          titre={T.ENCAISSE_ET_DU}
          sousTitre={encaisse.sousTitre}
          droite={<Lien vers={M.reglements}>{T.REGLEMENTS_DES_CLIENTS}</Lien>}
          surLaFeuille={surLaFeuille}
        />
        <dl className="lignes-des-situations">
          {encaisse.lignes.map((l) => (
            <div key={l.libelle}>
              <dt>
                {l.libelle}
                <div className="sous">{l.sous}</div>
              </dt>
              <dd className={l.alerte ? 'alerte' : undefined}>{l.montant}</dd>
            </div>
          ))}
        </dl>
      </section>

      <Historique historique={historique} poserPage={poserPage} surLaFeuille={surLaFeuille} />

      <h2 className="bloc-des-situations">{T.MES_SOMMIERS}</h2>
      <section className="card" aria-label={T.SOLDE_DES_SOMMIERS}>
        <EnTeteDeSection
          titre={T.SOLDE_DES_SOMMIERS}
          sousTitre={sommiers.sousTitre}
          droite={<Lien vers={M.sommiers}>{T.SOMMIERS}</Lien>}
          surLaFeuille={surLaFeuille}
        />
        <Tableau nom={T.SOLDE_DES_SOMMIERS}>
          <thead>
            <tr>
              <th>{T.SOMMIER}</th>
              <th>{T.RECEPTION}</th>
              <th className="r">{T.SOLDE}</th>
              <th>{T.ETAT}</th>
            </tr>
          </thead>
          <tbody>
            {sommiers.groupes.map((g) => (
              <Fragment key={g.titre}>
                <tr>
                  <td className="grp" colSpan={2}>
                    {g.titre}
                  </td>
                  <td className="grp r">{g.total}</td>
                  <td className="grp" />
                </tr>
                {g.lignes.map((s) => (
                  <tr key={s.id}>
                    <td>{s.code}</td>
                    <td>{s.reception}</td>
                    <td className="r">{s.solde}</td>
                    <td>
                      <Pastille ton={s.etat.ton}>{s.etat.libelle}</Pastille>
                    </td>
                  </tr>
                ))}
              </Fragment>
            ))}
          </tbody>
        </Tableau>
      </section>

      <h2 className="bloc-des-situations">{T.LA_PEREQUATION}</h2>
      <CumulDePerequation perequation={ecran.perequation} surLaFeuille={surLaFeuille} />
    </>
  );
}
