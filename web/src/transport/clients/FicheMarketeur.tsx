// The card of a marketer the haulier carries for: its badges and lead, the return slips it has not handed
// back, four figures, its notes with their stage and invoice, its invoices with their state and the notes
// still to invoice, its record and the counter-full it deducts; then the way back to the list and the record
// gestures. Every figure and sentence comes from the domain, computed in the worker.
import { useParams } from 'react-router';
import { Icone, Mono, Note, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDuMarketeurTransport } from '../../domaine/transport';
import { ChiffresDeListe, GestesDeLaFiche, Introuvable, RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { Etape } from './Etape';
import { FactureDuBon } from './FactureDuBon';
import { TeteDeLaFiche } from './TeteDeLaFiche';
import { useFicheDuMarketeur } from './lectures';
import './clients.css';

const NOUVELLE_FACTURE = 'Nouvelle facture';

export function FicheMarketeur() {
  const { id = '' } = useParams();
  const { fiche, pret } = useFicheDuMarketeur(id);
  if (!pret) return null;
  if (!fiche) return <Introuvable {...INTROUVABLES.marketeur} />;
  return <Carte fiche={fiche} />;
}

function versLeChiffre(vers: FicheDuMarketeurTransport['chiffres'][number]['vers']): string | undefined {
  if (vers === null) return undefined;
  return vers.ecran === 'facture' ? T.facture(vers.id) : T.voyages;
}

function Carte({ fiche }: { fiche: FicheDuMarketeurTransport }) {
  const saisie = useSaisie();
  const facturer = useSaisie('factures');
  return (
    <div className="fiche-client-transport">
      <TeteDeLaFiche
        nom={fiche.nom}
        pastilles={fiche.pastilles}
        lead={fiche.lead}
        gestes={
          <>
            {saisie && (
              <>
                <Lien vers={T.marketeurModifier(fiche.id)} className="btn">
                  <Icone nom="crayon" />
                  Modifier la fiche
                </Lien>
                <Lien vers={`${T.stationNouvelle}?marketeur=${encodeURIComponent(fiche.id)}`} className="btn">
                  <Icone nom="plus" />
                  Nouvelle station
                </Lien>
              </>
            )}
            {facturer && (
              <Lien vers={T.factureNouvelle} className="btn p">
                <Icone nom="plus" />
                {NOUVELLE_FACTURE}
              </Lien>
            )}
          </>
        }
      />
      {fiche.retours.map((r) => (
        <Note key={r.voyageId} ton="al" icone="attention">
          {r.texte} <Lien vers={T.voyage(r.voyageId)}>{r.lien}</Lien>
        </Note>
      ))}
      <ChiffresDeListe
        chiffres={fiche.chiffres.map((c) => ({ libelle: c.libelle, valeur: c.valeur, detail: c.ligne, alerte: false, vers: versLeChiffre(c.vers) }))}
      />
      <Bons bons={fiche.bons} />
      <Factures factures={fiche.factures} facturer={facturer} />
      <section className="card" aria-labelledby="marketeur-fiche">
        <div className="sh">
          <h2 id="marketeur-fiche">La fiche</h2>
        </div>
        <div className="ligne-de-fiche">
          <div>Mode de paiement</div>
          <strong className="valeur">{fiche.fiche.mode}</strong>
        </div>
        <div className="ligne-de-fiche">
          <div>
            Vos factures
            <div className="sous">{fiche.fiche.factures.sous}</div>
          </div>
          <strong className="valeur">{fiche.fiche.factures.valeur}</strong>
        </div>
        <div className="ligne-de-fiche">
          <div>
            Prix du contre-plein
            <div className="sous">le litre, prix au détaillant en réseau</div>
          </div>
          <strong className="valeur">{fiche.fiche.prix}</strong>
        </div>
      </section>
      {fiche.contrePlein.length > 0 && (
        <section className="card" aria-labelledby="marketeur-contre-plein">
          <div className="sh">
            <h2 id="marketeur-contre-plein">Contre-plein déduit</h2>
          </div>
          {fiche.contrePlein.map((c) => (
            <div key={c.titre} className="ligne-de-fiche">
              <div>
                <Mono>{c.titre}</Mono>
                <div className="sous">{c.sous}</div>
              </div>
              <strong className="valeur">{c.montant}</strong>
            </div>
          ))}
        </section>
      )}
      <div className="barre-saisie">
        <RetourALaListe chemin={T.clients} nom="marketeurs et stations" />
        <GestesDeLaFiche table="marketeurs_clients" id={fiche.id} nom={fiche.nom} actif={fiche.actif} apresSuppression={T.clients} />
      </div>
    </div>
  );
}

function Bons({ bons }: { bons: FicheDuMarketeurTransport['bons'] }) {
  return (
    <section className="card" aria-labelledby="marketeur-bons">
      <div className="sh">
        <div>
          <h2 id="marketeur-bons">Ses bons de livraison et vos voyages</h2>
          <p>Un voyage par bon de livraison</p>
        </div>
      </div>
      <div className="table-de-liste">
        <table aria-labelledby="marketeur-bons">
          <thead>
            <tr>
              <th>Bon de livraison</th>
              <th>Station</th>
              <th className="r">Litres</th>
              <th className="r">Transport (GNF)</th>
              <th>Étape</th>
              <th>Facture</th>
            </tr>
          </thead>
          <tbody>
            {bons.lignes.map((b) => (
              <tr key={b.id}>
                <td>
                  <Lien vers={T.voyage(b.id)}>
                    <Mono>{b.numero}</Mono>
                  </Lien>
                  <div className="sous">{b.date}</div>
                </td>
                <td>
                  {b.station}
                  {b.localite && <div className="sous">{b.localite}</div>}
                </td>
                <td className="r">{b.litres}</td>
                <td className="r">{b.transport}</td>
                <td>
                  <Etape etape={b.etape} />
                </td>
                <td>
                  <FactureDuBon facture={b.facture} />
                </td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr>
              <td colSpan={2}>{bons.total.bons}</td>
              <td className="r">{bons.total.litres}</td>
              <td className="r">{bons.total.transport}</td>
              <td colSpan={2} />
            </tr>
          </tfoot>
        </table>
      </div>
    </section>
  );
}

function Factures({ factures, facturer }: { factures: FicheDuMarketeurTransport['factures']; facturer: boolean }) {
  return (
    <section className="card" aria-labelledby="marketeur-factures">
      <div className="sh">
        <h2 id="marketeur-factures">Vos factures</h2>
      </div>
      {factures.lignes.map((f) => (
        <div key={f.id} className="ligne-de-fiche">
          <div>
            <Lien vers={T.facture(f.id)}>
              <Mono>{f.numero}</Mono>
            </Lien>
            <div className="sous">{f.sous}</div>
          </div>
          <div className="valeur">
            <strong>{f.montant}</strong>
            <div>
              <Pastille ton={f.etat.ton}>{f.etat.texte}</Pastille>
            </div>
          </div>
        </div>
      ))}
      <div className="ligne-de-fiche">
        <div>
          Bons de livraison à facturer
          <div className="sous">{factures.aFacturer}</div>
        </div>
        {facturer && (
          <Lien vers={T.factureNouvelle} className="btn sm">
            {NOUVELLE_FACTURE}
          </Lien>
        )}
      </div>
    </section>
  );
}
