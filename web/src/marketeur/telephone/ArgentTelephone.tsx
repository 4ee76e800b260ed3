// The marketer's phone money screen: the month's equalisation since January, the received invoices due by
// the reminder's limit and what is late, the carrier invoices not paid, and what the clients owe, shown once
// the equalisation and the near invoices are read.
import { Pastille } from '../../design';
import { Carte, Ligne, LigneAlerte, TitreCache, Tuile } from '../../design/telephone';
import { M } from '../adresses';
import { TuileFactures, TuilePerequation } from './tuiles';
import { useFacturesDesTransporteurs, useFacturesProches, usePerequationDuMois, useSoldesDus } from './lectures';
import './telephone.css';

export function ArgentTelephone() {
  const perequation = usePerequationDuMois();
  const factures = useFacturesProches();
  const transporteurs = useFacturesDesTransporteurs();
  const dus = useSoldesDus();
  const titre = <TitreCache titre="Argent" />;
  if (!perequation || !factures) return titre;
  return (
    <div className="ecran-du-telephone">
      {titre}
      <TuilePerequation perequation={perequation} sous={perequation.sousDepuisJanvier} />
      <TuileFactures factures={factures}>
        {factures.phraseDuRetard && <LigneAlerte icone="attention">{factures.phraseDuRetard}</LigneAlerte>}
      </TuileFactures>
      {transporteurs && (
        <Carte titre="Factures des transporteurs" nombre={transporteurs.nombre}>
          {transporteurs.lignes.map((f) => (
            <Ligne
              key={f.id}
              titre={f.titre}
              sous={f.sous}
              pastille={
                <Pastille ton={f.pastille.ton} icone={f.pastille.icone}>
                  {f.pastille.libelle}
                </Pastille>
              }
              vers={M.factureTransport(f.id)}
            />
          ))}
        </Carte>
      )}
      {dus && (
        <Tuile couleur={dus.nombre > 0 ? 'al' : 'ok'} titre="Dû par les clients" valeur={dus.total} vers={M.clients}>
          {dus.sous && <span>{dus.sous}</span>}
        </Tuile>
      )}
      {dus && dus.nombre > 0 && (
        <Carte titre="Les clients qui doivent le plus">
          {dus.premiers.map((c) => (
            <Ligne key={c.id ?? c.nom} titre={c.nom} pastille={<span className="montant-du n">{c.montant}</span>} vers={c.id ? M.client(c.id) : undefined} />
          ))}
          {dus.voirTous && <Ligne titre={dus.voirTous} vers={M.clients} />}
        </Carte>
      )}
    </div>
  );
}
